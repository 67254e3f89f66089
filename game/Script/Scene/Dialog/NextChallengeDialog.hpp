#pragma once
// NextChallengeDialog: after a race that beat the current rival, the celebration of the win — or,
// when that rival was the last of its group of six (the save's stage-cleared flag), of the cleared
// prefecture with the gacha ticket it earned — with the beaten rival's picture under a winner's
// decoration beside the player's bobbing bicycle, the next rival or stage over a picture of its
// region, and a share button. Standard dialog (blocker 0.58, pop-in, pop-out), events "closed"
// only; its close control is "OK". A turning shine lies above the panel while it is open.
//
// Numbers from the save are range-checked: a challenge number past the ladder shows "??????" for
// the next rival or stage, and a current rider that is no known rider shows "player1.png".
#include <string>

#include "Script/Scene/Dialog/Dialog.hpp"

class NextChallengeDialog final : public Dialog {
public:
    static constexpr double BIKE_Y = -98;

    // `beatenNo` the rival just beaten (1-864), `nextNo` the one after it.
    static DialogHandle<NextChallengeDialog> open(Session& session, engine::DisplayObject parent, double beatenNo, double nextNo,
                                                  DialogListener listener);

    // The in-lap number (x − 1) mod 288 + 1 of a rival number; 1 for a number that is none.
    [[nodiscard]] static int inLapNumber(double x);
    // The landmark of a rival number without its blanks.
    [[nodiscard]] static std::string landmarkText(double x);
    // The region picture number of an in-lap stage (1-48).
    [[nodiscard]] static int regionBackgroundIndex(int stage);
    // The texts of a screen for the save's challenge number n (already advanced) and mode.
    struct Texts {
        std::string topLine;   // mode 0 only
        std::string headline;
        std::string nextLine;
        std::string nameLine;
        std::string share;
        int region = 1;
    };
    [[nodiscard]] static Texts texts(double beatenNo, double nextNo, double n, bool stageCleared);
    // The player's bicycle picture for a current rider number (riders 10 to 15 use thumbnails:
    // empty here).
    [[nodiscard]] static std::string bikePicture(double rider);

    [[nodiscard]] engine::DisplayObject shine() const { return m_shine; }
    [[nodiscard]] engine::DisplayObject bike() const { return m_bike; }

private:
    friend class Dialog;
    NextChallengeDialog(Session& session, engine::DisplayObject parent, double beatenNo, double nextNo, DialogListener listener)
        : Dialog(session, std::move(parent), std::move(listener)), m_beatenNo(beatenNo), m_nextNo(nextNo) {}
    void buildContent() override;
    void onClosing() override;
    void bob(int step);
    void onShare();

    double m_beatenNo;
    double m_nextNo;
    Texts m_texts;
    engine::DisplayObject m_shine;
    engine::DisplayObject m_bike;
};
