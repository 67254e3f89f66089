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

}  // namespace testserver
