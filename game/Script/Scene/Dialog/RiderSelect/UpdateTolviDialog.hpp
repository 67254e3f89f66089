#pragma once
// UpdateTolviDialog: the rider selection ("キャラ変更"). One scrolling grid of every rider the
// player can ride — the 15 own riders and the 288 rivals of the first lap (RiderGrid) — and under
// it a detail panel for the entry last tapped: picture, name with level, description, ability
// line, and one action button that makes an owned rider the current one (saved at once; the main
// menu's rider button is refreshed through its hook, a toast confirms, analytics is told).
//
// Differences from the standard dialog: a white blocker at 0.96; no pop-in (shown at full size and
// enabled at once); the grid is built 11 ms after opening so that the header, detail panel and
// notes are drawn before the 303 pictures. Closing (the close control, or the back key while it is
// enabled) pops the panel out and reports "closed" only. Entries react only while the close
// control is enabled, so nothing reacts once closing has begun.
//
// The opener (the main menu's dialog layer or the option hub's childLayer) gets its back-key
// handler back when the dialog has closed (the dialog's registration is dropped then).
#include <memory>
#include <optional>

#include "Script/Scene/Dialog/Dialog.hpp"
#include "Script/Scene/Dialog/RiderSelect/RiderEntries.hpp"
#include "Script/Scene/Dialog/RiderSelect/RiderGrid.hpp"

class Session;

class UpdateTolviDialog final : public Dialog {
public:
    static constexpr double GRID_DELAY_MS = 11;
    static constexpr double BLOCKER_ALPHA = 0.96;
    // Heights of the panel's parts, from the panel's centre.
    static constexpr double HEADER_Y = -440;
    static constexpr double GRID_TOP = -395;

    static DialogHandle<UpdateTolviDialog> open(Session& session, engine::DisplayObject parent,
                                                DialogListener listener);

    // The grid, once built (11 ms after opening); nullptr before.
    [[nodiscard]] RiderGrid* grid() const { return m_grid.get(); }
    // The rider whose detail is shown (0 before any).
    [[nodiscard]] int shownRider() const { return m_shown; }
    // The detail panel's parts (for the tests and the test bed).
    [[nodiscard]] engine::DisplayObject detailPicture() const { return m_picture; }
    [[nodiscard]] const DrawUtility::ButtonPtr& actionButton() const { return m_action; }
    [[nodiscard]] engine::DisplayObject detailGroup() const { return m_detail; }

    // Shows rider n in the detail panel, as a tap on its entry does (nothing for the empty slot).
    void showEntry(int riderNo);

private:
    friend class Dialog;
    UpdateTolviDialog(Session& session, engine::DisplayObject parent, DialogListener listener);
    void buildContent() override;
    void animateIn() override;
    void onClosing() override;
    void buildGrid();
    void change(int riderNo);
    void setAction(RiderEntries::Action action, int riderNo);
    [[nodiscard]] bool entriesReact() const;

    RiderEntries::Tables m_tables;
    int m_current = 1;
    int m_shown = 0;
    engine::DisplayObject m_detail;   // the group of the picture, the three lines and the button
    engine::DisplayObject m_picture;
    engine::DisplayObject m_lines[3];
    DrawUtility::ButtonPtr m_action;
    std::unique_ptr<RiderGrid> m_grid;
};
