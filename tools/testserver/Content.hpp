#pragma once
// The test server's built-in answers, shared with the tests that check what arrived.
#include <string>

#include "tools/testserver/ZipWriter.hpp"

namespace testserver {

// The configuration document of /updateNewData.xml: version 2, every setting, the logo
// "title_logo_test.png" and the archive "/content.zip".
inline std::string defaultDocument() {
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<config>
  <version>2</version>
  <challengerSheet>{"challengers":[]}</challengerSheet>
  <interstitialRatio>10</interstitialRatio>
  <adgeneInterstitialRatio>4</adgeneInterstitialRatio>
  <adxInterstitialRatio>8</adxInterstitialRatio>
  <gamePlayingBannerPercentAndroid>60</gamePlayingBannerPercentAndroid>
  <gamePlayingBannerPercent>50</gamePlayingBannerPercent>
  <ludaraOnAndroid443>1</ludaraOnAndroid443>
  <ludaraOn353>1</ludaraOn353>
  <recommandGameOn>0</recommandGameOn>
  <noticeIOSReady>false</noticeIOSReady>
  <videoAdSelect1>1</videoAdSelect1>
  <videoAdSelect2>2</videoAdSelect2>
  <videoAdSelectAndroid1>1</videoAdSelectAndroid1>
  <videoAdSelectAndroid2>2</videoAdSelectAndroid2>
  <bannerAdSelect1>1</bannerAdSelect1>
  <bannerAdSelect2>2</bannerAdSelect2>
  <bannerAdSelectAndroid1>2</bannerAdSelectAndroid1>
  <bannerAdSelectAndroid2>3</bannerAdSelectAndroid2>
  <interstitialAdSelect1>1</interstitialAdSelect1>
  <interstitialAdSelectAndroid1>2</interstitialAdSelectAndroid1>
  <adgeneClickFlagAndroid>0</adgeneClickFlagAndroid>
  <logofileName>title_logo_test.png</logofileName>
  <wallAdSelect>1</wallAdSelect>
  <zipfileName>/content.zip</zipfileName>
</config>
)";
}

// The archive of /content.zip: the logo (20,000 bytes) and a text file.
inline std::string defaultArchive() {
    // Enough bytes that a dropped connection leaves a visible part behind.
    std::string logo(20000, '\0');
    for (std::size_t i = 0; i < logo.size(); ++i) logo[i] = static_cast<char>((i * 7) & 0xFF);
    return zip_writer::archive({{"title_logo_test.png", logo}, {"content_readme.txt", "downloaded content\n"}});
}

// The notice page of /web/3rd_info.html: a heading, a picture, a styled box and one link of
// each kind the web popup's URL filter tells apart (internal, foreign, a redirect to a foreign
// host, the popup's close address, file: and javascript:), and a script that must never run.
inline std::string noticePage() {
    return R"HTML(<!DOCTYPE html>
<html lang="ja">
<head>
<meta charset="utf-8">
<title>お知らせ</title>
<style>
body { margin: 10px; color: #222; }
h1 { font-size: 22px; color: #c0392b; border-bottom: 2px solid #c0392b; }
.box { background-color: #fff4d6; border: 1px solid #e0b050; padding: 6px; margin: 8px 0; }
li { margin: 4px 0; }
</style>
<link rel="stylesheet" href="/web/notice.css">
<script>document.write("スクリプトが動きました");</script>
</head>
<body>
<h1>ゲームからのお知らせ</h1>
<p><img src="/web/notice_logo.png" width="120" height="40" alt="logo"></p>
<div class="box">いつも遊んでいただき、ありがとうございます。メンテナンスのお知らせです。</div>
<p class="note">くわしくは下のリンクをご覧ください。</p>
<ul>
<li><a id="internal" href="/web/3rd_info_more.html">くわしいお知らせ</a></li>
<li><a id="foreign" href="https://www.example.org/news.html">外部のサイト</a></li>
<li><a id="redirect" href="/web/redirect_foreign">転送されるリンク</a></li>
<li><a id="close" href="popup:close">閉じる</a></li>
<li><a id="file" href="file:///etc/passwd">端末のファイル</a></li>
<li><a id="javascript" href="javascript:alert('x')">スクリプト</a></li>
</ul>
</body>
</html>
)HTML";
}

// /web/notice.css: the notice page's own stylesheet (the note in green).
inline std::string noticeStylesheet() { return ".note { color: #1e8c3a; }\n"; }

// /web/3rd_info_more.html: the internal link's page, with a link back.
inline std::string noticeMorePage() {
    return R"HTML(<!DOCTYPE html>
<html lang="ja"><head><meta charset="utf-8"><title>くわしいお知らせ</title></head>
<body>
<h1>くわしいお知らせ</h1>
<p>メンテナンスは 12:00 から 13:00 までです。</p>
<p><a href="/web/3rd_info.html">もどる</a></p>
</body></html>
)HTML";
}

// /web/notice_logo.png: a 120 x 40 picture (orange checks on a brown frame).
inline std::string noticeLogo() {
    static const char bytes[] =
        "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x78\x00\x00\x00\x28"
        "\x08\x02\x00\x00\x00\xba\x88\xa9\x72\x00\x00\x00\x82\x49\x44\x41\x54\x78\xda\xed\xda\xb1\x0d\x80"
        "\x20\x10\x40\x51\x86\x70\x08\x6a\x6b\x27\x71\x12\x46\x64\x12\x87\xa0\xa2\x35\x12\x6d\x34\x17\x4c"
        "\x5e\xf2\xcb\xbb\xe6\x95\x07\x69\x5f\x17\x05\x94\x10\x80\x06\xad\x97\xd0\x47\xc9\x97\x5a\xdd\x1e"
        "\x1a\xe7\xed\x9e\x03\x0d\x1a\x34\x68\xd0\xa0\x41\xdf\x41\xa3\xfc\x76\x17\x34\x68\xd0\xa0\x41\x83"
        "\x06\x0d\x1a\x34\x68\xd0\xa0\xff\x07\x8d\xd2\xad\x03\x34\x68\xd0\xa0\x41\xc3\x02\x0d\x1a\x34\x68"
        "\xd0\xde\x0c\x51\xba\x75\x80\x06\x0d\x1a\x34\x68\x58\x11\xd0\xf2\xe3\x1f\xb4\x40\x4f\x55\x07\x8f"
        "\x15\x95\x96\xce\xfd\x8f\xec\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82";
    return std::string(bytes, sizeof bytes - 1);
}

}  // namespace testserver
