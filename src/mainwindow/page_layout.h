#pragma once
// The layout of the main window's page area: the design sizes of the frames that no layout
// step moves (DesignLayout, after a new font or language), the layout after the page area got
// a new size (LayoutPages) and the layout of the current page (ArrangeTab). Each page places
// its own controls (its Design and Arrange); this class computes the shared grid, places what
// lies over every page (project fields, logos) and hides the drawings of the other pages.
//
// It watches the page area's size itself: every resize of the area is laid out once. While
// code changes controls (ControlsChange) a layout waits; the window calls ControlsChangeEnded
// when the last such change has ended, and a layout owed by then runs at once.

#include <QObject>
#include <QSize>
#include <array>
#include <functional>
#include <vector>

#include "mainwindow/page.h"
#include "mainwindow/page_grid.h"

class QStackedWidget;
class QTabWidget;
class QWidget;

namespace orpa {

class LocationPage;
class LogoWidget;
class ProjectContext;
class ProjectInfoFrame;
class RiggingPage;
class SubArrayPage;

// The Setup page's part of a layout, as the code serving that page offers it.
struct SetupLayoutSteps {
    // Width its array panel needs in the page column, height its top-strip panels need.
    std::function<int()> columnWidth;
    std::function<int()> stripHeight;
    // Width its top-strip panels need side by side (gap M between them).
    std::function<int(int margin)> stripWidth;
    // Least height of its array panel: the panel with a cabinet list of so many rows.
    std::function<int(int margin, int cabinetRows)> columnLeastHeight;
    // Height of its warning frame above the array view.
    std::function<int()> warningHeight;
    // Its frames placed on the grid; the area graph's height.
    std::function<void(const PageGrid& grid, int areaGraphHeight)> design;
    // The array panel made as high as the page allows and arranged in it.
    std::function<void(int tabH, int margin)> layoutPanel;
    // The page's drawings placed; returns the array view's top.
    std::function<int(int tabW, int tabH, int margin, int projectBottom)> arrange;
    // After a layout of the page area while the page is shown (the warning and the view).
    std::function<void()> afterLayout;
    // Its drawings, hidden while another page is shown.
    std::function<void()> hidePictures;
};

// What the layout works on.
struct PageLayoutParts {
    QTabWidget* tab = nullptr;  // the current page
    // Every page in the tab order (each fits its controls to the font before it is measured).
    std::array<WindowPage*, kPageCount> pages{};
    QStackedWidget* area = nullptr;
    LocationPage* location = nullptr;
    RiggingPage* rigging = nullptr;
    SubArrayPage* subArray = nullptr;
    ProjectInfoFrame* project = nullptr;
    LogoWidget* makerLogo = nullptr;
    std::array<LogoWidget*, 2> familyLogos{};
    SetupLayoutSteps setup;
    // True while code changes controls (a layout then waits).
    std::function<bool()> controlsChanging;
};

class PageLayout : public QObject {
  public:
    PageLayout(ProjectContext& project, PageLayoutParts parts);

    // Design sizes and positions of the frames that no layout step moves.
    void DesignLayout();
    // Layout of the page area once it has its new size. While code changes controls the
    // layout waits until it has finished.
    void LayoutPages();
    // The current page laid out on the page area.
    void ArrangeTab();
    // A layout is owed (a resize came while code changed controls).
    void MarkPending() { layoutPending_ = true; }
    bool Pending() const { return layoutPending_; }
    // The last change of controls by code has ended: an owed layout runs now.
    void ControlsChangeEnded();
    // No layout runs any more (the window unloads).
    void Stop() {
        stopped_ = true;
        layoutPending_ = false;
    }
    // Layouts of the page area run so far.
    int LayoutRuns() const { return layoutRuns_; }

    const PageGrid& Grid() const { return grid_; }
    // The least size of the page area at which the page holds its layout at the present font
    // and captions. The current page has it as its minimum size (the others none): a window
    // too small for it scrolls the page area.
    QSize LeastAreaSize(Page page) const { return leastAreas_[static_cast<size_t>(page)]; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    Page CurrentPage() const;
    void ArrangeLogos(int tabW, int pictureTop);
    void HideOtherPictures(Page page);
    void ComputeLeastAreaSizes();
    void HoldLeastAreaSize(Page page);

    ProjectContext& project_;
    PageLayoutParts parts_;
    PageGrid grid_;
    int areaGraphHeight_ = 140;
    std::array<QSize, kPageCount> leastAreas_{};
    int layoutRuns_ = 0;
    bool layoutPending_ = false;
    bool stopped_ = false;
};

}  // namespace orpa
