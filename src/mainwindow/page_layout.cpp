#include "mainwindow/page_layout.h"

#include <QStackedWidget>
#include <QTimer>
#include <algorithm>

#include "mainwindow/controls.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/location_page.h"
#include "mainwindow/logos.h"
#include "mainwindow/project_info_frame.h"
#include "mainwindow/rigging_page.h"
#include "mainwindow/setup_page.h"
#include "mainwindow/setup_panels.h"
#include "mainwindow/speaker_panel.h"
#include "mainwindow/sub_array_page.h"

namespace orpa {

namespace {

// Gap under the rigging printout box: 30 twips.
constexpr int kRigTextGapTwips = 30;
// Narrowest column of the project fields: 3600 twips.
constexpr int kMinColumnTwips = 3600;
// Least height of the area graph: 2100 twips (or seven text lines).
constexpr int kMinAreaGraphTwips = 2100;

}  // namespace

PageLayout::PageLayout(FrmMain& window) : w_(window) {}

void PageLayout::DesignLayout() {
    const int M = w_.LayoutMargin();
    // New captions or a new font: a frame's layout keeps the size of its contents from
    // before until it next runs, so every frame passes its new size on before it is measured.
    for (QWidget* w : w_.findChildren<QWidget*>()) {
        if (w->layout()) w->updateGeometry();
    }
    LocationPage* location = w_.location();
    SetupPage* setup = w_.setup();
    ProjectInfoFrame* project = w_.projectInfo();
    LogoWidget* maker = w_.makerLogo();
    setup->DesignControls(M);
    location->DesignFrames();

    const QSize projectHint = project->sizeHint();
    const QSize roomHint = location->room_fra->sizeHint();
    const QSize bassHint = setup->BassBoxHint();
    const QSize splHint = setup->SplPanelHint();
    const QSize audienceHint = location->Audience_fra->sizeHint();

    // The project fields take the column's width (their boxes stretch to it).
    grid_.margin = M;
    grid_.columnWidth =
        std::max({setup->ArrayPanelWidth(), audienceHint.width(),
                  project->minimumSizeHint().width(), TwipsToPixels(kMinColumnTwips, &w_)});
    grid_.stripHeight = std::max({projectHint.height(), roomHint.height(), bassHint.height(),
                                  splHint.height(), maker->sizeHint().height()});
    grid_.left = M;
    grid_.top = M;
    grid_.below = grid_.top + grid_.stripHeight + M;
    grid_.right = grid_.left + grid_.columnWidth + M;

    project->Design(grid_);
    maker->resize(maker->sizeHint().width(), grid_.stripHeight);
    maker->move(maker->x(), grid_.top);

    location->Design(grid_);
    areaGraphHeight_ =
        std::max(TwipsToPixels(kMinAreaGraphTwips, &w_), 7 * w_.fontMetrics().height());
    setup->Design(grid_, areaGraphHeight_);
    w_.rigging()->Design(grid_);
    w_.subArray()->Design(grid_);

    setup->PlaceBassCount(w_.ArrayType());
}

void PageLayout::LayoutPages() {
    if (stopped_) return;
    if (w_.IsInCode()) {
        // Code is changing controls: lay the pages out as soon as it has finished.
        if (!layoutPending_) {
            layoutPending_ = true;
            ScheduleLayout();
        }
        return;
    }
    layoutPending_ = false;
    const int M = w_.LayoutMargin();
    const int tabH = w_.PageArea()->height();
    const int tabW = w_.PageArea()->width();
    w_.setup()->FitArrayPanel(tabH, M);
    w_.setup()->ArrangeSpkPanel();
    w_.setup()->ShowPinAngleControls();
    w_.ArrangeTab();
    if (w_.CurrentPage() == static_cast<int>(Page::kSetup)) w_.setup()->ShowAfterLayout();
    if (w_.CurrentPage() == static_cast<int>(Page::kSubArray)) w_.CalcSubArray();
    LogoWidget* maker = w_.makerLogo();
    maker->move(tabW - maker->width() - M, maker->y());
}

void PageLayout::ScheduleLayout() {
    QTimer::singleShot(w_.IsInCode() ? 50 : 0, &w_, [this] {
        if (!layoutPending_) return;
        if (w_.IsInCode()) {
            ScheduleLayout();
        } else {
            LayoutPages();
        }
    });
}

void PageLayout::ArrangeTab() {
    const int s = w_.ArrayType();
    w_.familyLogo(0)->hide();
    w_.familyLogo(1)->hide();
    const int page = w_.CurrentPage();
    if (page < 0 || page > 3) return;
    const int M = w_.LayoutMargin();
    const int tabW = w_.PageArea()->width();
    const int tabH = w_.PageArea()->height();
    LogoWidget* maker = w_.makerLogo();
    HideOtherPictures(page);
    switch (static_cast<Page>(page)) {
        case Page::kLocation:
            w_.location()->Arrange(tabW, tabH, M);
            ArrangeLogos(tabW, w_.location()->Room_pbx->y());
            w_.DrawRoomOnLocation();
            maker->show();
            break;
        case Page::kSetup: {
            const QRect project = w_.projectInfo()->geometry();
            const int top = w_.setup()->Arrange(tabW, tabH, M, project.y() + project.height());
            w_.setup()->UpdateOptimizeButton();
            ArrangeLogos(tabW, top);
            maker->show();
            break;
        }
        case Page::kRigging:
            w_.rigging()->Arrange(tabW, tabH, M, TwipsToPixels(kRigTextGapTwips, &w_));
            w_.ShowRigPrintout();
            w_.DrawRigging();
            maker->hide();
            break;
        case Page::kSubArray:
            w_.subArray()->Arrange(tabW, tabH, M);
            maker->show();
            break;
    }
    if (page == 0 || page == 1) w_.familyLogo(s)->raise();
    w_.projectInfo()->raise();
    maker->raise();
}

// The family logo of the current system in the top right corner of the page's drawing.
void PageLayout::ArrangeLogos(int tabW, int pictureTop) {
    const int M = w_.LayoutMargin();
    w_.familyLogo(w_.ArrayType())->show();
    const int x = tabW - 2 * M - w_.familyLogo(0)->width();
    for (int s : {0, 1}) w_.familyLogo(s)->move(x, pictureTop);
}

// Only the current page's drawings are shown.
void PageLayout::HideOtherPictures(int page) {
    const std::array<std::vector<QWidget*>, 4> pictures = {{
        {w_.location()->Room_pbx},
        {},
        {w_.rigging()->Rigging_pbx},
        {},
    }};
    for (int p = 0; p < 4; ++p) {
        if (p == page) continue;
        if (p == static_cast<int>(Page::kSetup)) w_.setup()->HidePictures();
        for (QWidget* picture : pictures[p]) picture->hide();
    }
}

}  // namespace orpa
