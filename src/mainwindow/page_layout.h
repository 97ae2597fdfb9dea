#pragma once
// The layout of the main window's page area: the design sizes of the frames that no layout
// step moves (DesignLayout, after a new font or language), the layout after the page area got
// a new size (LayoutPages) and the layout of the current page (ArrangeTab). Each page places
// its own controls (its Design and Arrange); this class computes the shared grid, places what
// lies over every page (project fields, logos) and hides the drawings of the other pages.

#include "mainwindow/page_grid.h"

namespace orpa {

class FrmMain;

class PageLayout {
  public:
    explicit PageLayout(FrmMain& window);

    // Design sizes and positions of the frames that no layout step moves.
    void DesignLayout();
    // Layout of the page area once it has its new size. While code changes controls the
    // layout waits until it has finished.
    void LayoutPages();
    // The current page laid out on the page area.
    void ArrangeTab();
    // A layout is owed (a resize came while code changed controls).
    void MarkPending() {
        if (layoutPending_ || stopped_) return;
        layoutPending_ = true;
        ScheduleLayout();  // a pending layout always has its retry on the way
    }
    // No layout runs any more (the window unloads): a pending retry does nothing.
    void Stop() {
        stopped_ = true;
        layoutPending_ = false;
    }

    const PageGrid& Grid() const { return grid_; }

  private:
    void ScheduleLayout();
    void ArrangeLogos(int tabW, int pictureTop);
    void HideOtherPictures(int page);

    FrmMain& w_;
    PageGrid grid_;
    int areaGraphHeight_ = 140;
    bool layoutPending_ = false;
    bool stopped_ = false;
};

}  // namespace orpa
