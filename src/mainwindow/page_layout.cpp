#include "mainwindow/page_layout.h"

#include <QEvent>
#include <QLayout>
#include <QStackedWidget>
#include <QTabWidget>
#include <algorithm>

#include "mainwindow/controls.h"
#include "mainwindow/location/location_page.h"
#include "mainwindow/logos.h"
#include "mainwindow/project_context.h"
#include "mainwindow/project_info_frame.h"
#include "mainwindow/rigging/rigging_page.h"
#include "mainwindow/subarray/sub_array_page.h"

namespace orpa {

namespace {

// Gap under the rigging printout box: 30 twips.
constexpr int kRigTextGapTwips = 30;
// Narrowest column of the project fields: 3600 twips.
constexpr int kMinColumnTwips = 3600;
// Least height of the area graph: 2100 twips (or seven text lines).
constexpr int kMinAreaGraphTwips = 2100;
// Least size of a page's drawing (room, array view, rigging, sub array): 4500 by 2250 twips.
constexpr int kLeastDrawingWidthTwips = 4500;
constexpr int kLeastDrawingHeightTwips = 2250;
// Width of the family logos at small fonts.
constexpr int kFamilyLogoWidth = 150;
// Rows the cabinet list shows at least.
constexpr int kLeastCabinetRows = 4;

// A layout and the layouts nested in it forget the sizes they measured (a layout keeps a
// nested layout's size until the nested one is invalidated itself).
void InvalidateLayoutTree(QLayout* layout) {
    for (int i = 0; i < layout->count(); ++i) {
        if (QLayout* inner = layout->itemAt(i)->layout()) InvalidateLayoutTree(inner);
    }
    layout->invalidate();
}

}  // namespace

PageLayout::PageLayout(ProjectContext& project, PageLayoutParts parts)
    : project_(project), parts_(std::move(parts)) {
    parts_.area->installEventFilter(this);
}

bool PageLayout::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parts_.area && event->type() == QEvent::Resize) LayoutPages();
    return QObject::eventFilter(watched, event);
}

Page PageLayout::CurrentPage() const {
    return static_cast<Page>(parts_.tab->currentIndex());
}

void PageLayout::DesignLayout() {
    const int M = project_.LayoutMargin();
    QWidget* area = parts_.area;
    // New captions or a new font: a frame's layout keeps the size of its contents from
    // before until it next runs, so every frame passes its new size on before it is measured.
    for (QWidget* w : area->findChildren<QWidget*>()) {
        if (!w->layout()) continue;
        InvalidateLayoutTree(w->layout());
        w->updateGeometry();
    }
    LocationPage* location = parts_.location;
    ProjectInfoFrame* project = parts_.project;
    LogoWidget* maker = parts_.makerLogo;
    const SetupLayoutSteps& setup = parts_.setup;
    for (WindowPage* page : parts_.pages) page->FitToFont();

    const QSize projectHint = project->sizeHint();
    const QSize roomHint = location->RoomFrameHint();
    const QSize audienceHint = location->AudienceFrameHint();

    // The project fields take the column's width (their boxes stretch to it).
    grid_.margin = M;
    grid_.columnWidth =
        std::max({setup.columnWidth(), audienceHint.width(), project->minimumSizeHint().width(),
                  TwipsToPixels(kMinColumnTwips, area)});
    grid_.stripHeight = std::max(
        {projectHint.height(), roomHint.height(), setup.stripHeight(), maker->sizeHint().height()});
    grid_.left = M;
    grid_.top = M;
    grid_.below = grid_.top + grid_.stripHeight + M;
    grid_.right = grid_.left + grid_.columnWidth + M;

    project->Design(grid_);
    // The family logos are alike in size: 150 pixels wide, or as their texts need.
    QSize family(kFamilyLogoWidth, 0);
    for (LogoWidget* logo : parts_.familyLogos) family = family.expandedTo(logo->sizeHint());
    for (LogoWidget* logo : parts_.familyLogos) logo->setFixedSize(family);
    maker->resize(maker->sizeHint().width(), grid_.stripHeight);
    maker->move(maker->x(), grid_.top);

    location->Design(grid_);
    areaGraphHeight_ =
        std::max(TwipsToPixels(kMinAreaGraphTwips, area), 7 * area->fontMetrics().height());
    setup.design(grid_, areaGraphHeight_);
    parts_.rigging->Design(grid_);
    parts_.subArray->Design(grid_);

    // A window too small for a page scrolls the page area instead of cutting the page.
    ComputeLeastAreaSizes();
    HoldLeastAreaSize(CurrentPage());
}

void PageLayout::ComputeLeastAreaSizes() {
    const int M = grid_.margin;
    QWidget* area = parts_.area;
    const SetupLayoutSteps& setup = parts_.setup;
    const int drawingW = std::max(TwipsToPixels(kLeastDrawingWidthTwips, area),
                                  parts_.familyLogos[0]->width() + 2 * M);
    const int drawingH = TwipsToPixels(kLeastDrawingHeightTwips, area);
    // Across: the column and a drawing right of it; the strip's frames with the maker's logo
    // M right of them and M from the edge (on the pages that show it).
    const int beside = grid_.right + drawingW + 2 * M;
    auto withLogo = [&](int stripRight) {
        return std::max(beside, stripRight + M + parts_.makerLogo->width() + M);
    };
    const QSize table = parts_.subArray->TableHint();
    leastAreas_[static_cast<size_t>(Page::kLocation)] = {
        withLogo(grid_.right + parts_.location->RoomFrameHint().width()),
        grid_.below +
            std::max(parts_.location->AudienceFrameHint().height() + M, drawingH + 2 * M)};
    // The Setup page's column: the array panel with a cabinet list of some rows; beside it the
    // warning, the array view and the area graph.
    leastAreas_[static_cast<size_t>(Page::kSetup)] = {
        withLogo(grid_.right + setup.stripWidth(M)),
        grid_.below +
            std::max(setup.columnLeastHeight(M, kLeastCabinetRows) + M,
                     setup.warningHeight() + M + drawingH + M + areaGraphHeight_ + 2 * M)};
    leastAreas_[static_cast<size_t>(Page::kRigging)] = {beside, grid_.below + drawingH + M};
    leastAreas_[static_cast<size_t>(Page::kSubArray)] = {
        std::max(withLogo(grid_.right), grid_.left + table.width() + M),
        grid_.below + table.height() + M + drawingH + M};
}

void PageLayout::HoldLeastAreaSize(Page page) {
    QStackedWidget* pages = parts_.area;
    for (int i = 0; i < pages->count(); ++i) {
        const QSize least =
            i == static_cast<int>(page) ? leastAreas_[static_cast<size_t>(i)] : QSize(0, 0);
        if (pages->widget(i)->minimumSize() != least) pages->widget(i)->setMinimumSize(least);
    }
}

void PageLayout::LayoutPages() {
    if (stopped_) return;
    if (parts_.controlsChanging && parts_.controlsChanging()) {
        // Code is changing controls: lay the pages out as soon as it has finished.
        layoutPending_ = true;
        return;
    }
    layoutPending_ = false;
    ++layoutRuns_;
    const int M = project_.LayoutMargin();
    const int tabH = parts_.area->height();
    const int tabW = parts_.area->width();
    parts_.setup.layoutPanel(tabH, M);
    ArrangeTab();
    if (CurrentPage() == Page::kSetup) parts_.setup.afterLayout();
    if (CurrentPage() == Page::kSubArray) parts_.subArray->CalcSubArray();
    LogoWidget* maker = parts_.makerLogo;
    maker->move(tabW - maker->width() - M, maker->y());
}

void PageLayout::ControlsChangeEnded() {
    if (layoutPending_) LayoutPages();
}

void PageLayout::ArrangeTab() {
    const int s = project_.ArrayType() == 1 ? 1 : 0;
    parts_.familyLogos[0]->hide();
    parts_.familyLogos[1]->hide();
    const int index = parts_.tab->currentIndex();
    if (index < 0 || index >= kPageCount) return;
    const Page page = static_cast<Page>(index);
    HoldLeastAreaSize(page);
    const int M = project_.LayoutMargin();
    const int tabW = parts_.area->width();
    const int tabH = parts_.area->height();
    LogoWidget* maker = parts_.makerLogo;
    HideOtherPictures(page);
    switch (page) {
        case Page::kLocation:
            parts_.location->Arrange(tabW, tabH, M);
            ArrangeLogos(tabW, parts_.location->Picture()->y());
            parts_.location->DrawRoomOnLocation();
            maker->show();
            break;
        case Page::kSetup: {
            const QRect project = parts_.project->geometry();
            const int top = parts_.setup.arrange(tabW, tabH, M, project.y() + project.height());
            ArrangeLogos(tabW, top);
            maker->show();
            break;
        }
        case Page::kRigging:
            parts_.rigging->Arrange(tabW, tabH, M, TwipsToPixels(kRigTextGapTwips, parts_.area));
            parts_.rigging->ShowRigPrintout();
            parts_.rigging->DrawRigging();
            maker->hide();
            break;
        case Page::kSubArray:
            parts_.subArray->Arrange(tabW, tabH, M);
            maker->show();
            break;
    }
    if (page == Page::kLocation || page == Page::kSetup) parts_.familyLogos[s]->raise();
    parts_.project->raise();
    maker->raise();
}

// The family logo of the current system in the top right corner of the page's drawing.
void PageLayout::ArrangeLogos(int tabW, int pictureTop) {
    const int M = project_.LayoutMargin();
    parts_.familyLogos[project_.ArrayType() == 1 ? 1 : 0]->show();
    const int x = tabW - 2 * M - parts_.familyLogos[0]->width();
    for (LogoWidget* logo : parts_.familyLogos) logo->move(x, pictureTop);
}

// Only the current page's drawings are shown.
void PageLayout::HideOtherPictures(Page page) {
    if (page != Page::kLocation) parts_.location->Picture()->hide();
    if (page != Page::kSetup) parts_.setup.hidePictures();
    if (page != Page::kRigging) parts_.rigging->Picture()->hide();
}

}  // namespace orpa
