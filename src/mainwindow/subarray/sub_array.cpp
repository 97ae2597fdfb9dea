// The Sub Array page: ten stack positions and one opening angle in, the virtual distance and
// the delay of every stack out, and the picture of the real and the virtual stacks.

#include <QSignalBlocker>

#include "acoustics/band_tables.h"
#include "drawing/draw_env.h"
#include "drawing/scale.h"
#include "drawing/sub_array_drawing.h"
#include "mainwindow/core/default_project.h"
#include "mainwindow/core/input_text.h"
#include "mainwindow/core/sub_array_calc.h"
#include "mainwindow/project_context.h"
#include "mainwindow/subarray/sub_array_page.h"
#include "model/numeric.h"
#include "model/units.h"
#include "settings/settings.h"
#include "shell/base/ui_util.h"

namespace orpa {

void SubArrayPage::SubArray_txt_Validate(int index) {
    CommitLineEdit* box = SubArray_txt[index];
    const bool meters = project_.settings().bUnitsMeters;
    const NumberFormat fmt = project_.DisplayFormat();
    const std::string shown = SubPositionText(box->text().toStdString(), fmt);
    const double toMetres = static_cast<double>(MetresPerKept(meters));
    {
        QSignalBlocker fill(box);
        float& stored = gfaSubPos_[static_cast<size_t>(index)];
        if (ReadSingle(shown, toMetres)) {
            box->setText(Q(shown));
            stored = SubPositionMetres(shown, meters);
        } else {
            // Beyond the float range: refused, the box shows the stored position again.
            box->setText(
                Q(RoundedText(static_cast<double>(stored) * ShownPerMetre(meters), 3, fmt)));
        }
    }
    CalcSubArray();
    project_.MarkChanged();
}

void SubArrayPage::OpenAng_txt_Validate() {
    {
        QSignalBlocker fill(OpenAng_txt);
        OpenAng_txt->setText(
            Q(OpeningAngleText(OpenAng_txt->text().toStdString(), project_.DisplayFormat())));
    }
    CalcSubArray();
    project_.MarkChanged();
}

void SubArrayPage::CalcSubArray() {
    const NumberFormat fmt = project_.DisplayFormat();
    const bool meters = project_.settings().bUnitsMeters;
    const double angle = StrToNum(OpenAng_txt->text().toStdString());
    for (int i = 0; i < kNumSubStacks; ++i) {
        const SubStackResult r = CalcSubStack(gfaSubPos_[static_cast<size_t>(i)], angle, meters,
                                              project_.Bands().fSoundSpeed);
        virtualMetres_[static_cast<size_t>(i)] = r.virtualMetres;
        QSignalBlocker fillDistance(VirtDist_txt[i]);
        QSignalBlocker fillDelay(SubDelay_txt[i]);
        VirtDist_txt[i]->setText(Q(DblToStr(r.virtualDistance, fmt)));
        SubDelay_txt[i]->setText(Q(DblToStr(r.delayMs, fmt)));
    }
    DrawSubArray();
}

// The stacks' line y = 0 one metre above the bottom edge, centred across.
void SubArrayPage::DrawSubArray() {
    PictureBox* pbx = picSubArray;
    // A page not shown yet has not passed its size to the picture: draw at the real size.
    if (pbx->canvas().PixelWidth() != pbx->width() || pbx->canvas().PixelHeight() != pbx->height())
        pbx->canvas().Resize(pbx->width(), pbx->height());
    Canvas& c = pbx->canvas();
    c.Clear();
    if (pbx->width() < 1 || pbx->height() < 1) return;
    const SubArrayExtent e = SubArrayPictureExtent(gfaSubPos_, virtualMetres_);
    InitPbxAspect(c);
    DrawEnv env = project_.MakeDrawEnv();
    if (!setuppbx(c, PointXY{static_cast<float>(e.width), static_cast<float>(e.height)},
                  env.onError)) {
        pbx->update();
        return;
    }
    c.SetScaleLeft(-c.ScaleWidth() / 2);
    c.SetScaleTop(-(c.ScaleHeight() - 1));
    DrawSubArrayStacks(c, gfaSubPos_, virtualMetres_, project_.DisplayFormat());
    pbx->update();
}

SubArrayInputs SubArrayPage::SubArrayFromPage() const {
    SubArrayInputs in;
    in.faSubPos = gfaSubPos_;
    in.fOpenAngle = ToSingle(StrToNum(OpenAng_txt->text().toStdString()));
    return in;
}

// A loaded sub array: positions shown in the display unit; an opening angle outside 0..270
// is brought into it, as a typed one is.
void SubArrayPage::ShowSubArray(const SubArrayInputs& inputs) {
    gfaSubPos_ = inputs.faSubPos;
    const double f = ShownPerMetre(project_.settings().bUnitsMeters);
    const NumberFormat fmt = project_.DisplayFormat();
    for (int i = 0; i < kNumSubStacks; ++i) {
        QSignalBlocker fill(SubArray_txt[i]);
        SubArray_txt[i]->setText(
            Q(RoundedText(static_cast<double>(gfaSubPos_[static_cast<size_t>(i)]) * f, 3, fmt)));
    }
    {
        QSignalBlocker fill(OpenAng_txt);
        OpenAng_txt->setText(Q(SngToStr(ClampOpeningAngle(inputs.fOpenAngle), fmt)));
    }
    CalcSubArray();
}

void SubArrayPage::ShowDefaultSubArray() {
    gfaSubPos_ = DefaultSubPositions();
    const double f = ShownPerMetre(project_.settings().bUnitsMeters);
    for (int i = 0; i < kNumSubStacks; ++i) {
        QSignalBlocker fill(SubArray_txt[i]);
        SubArray_txt[i]->setText(
            Q(RoundedText(static_cast<double>(2 * i - 9) * f, 3, project_.DisplayFormat())));
    }
    QSignalBlocker fill(OpenAng_txt);
    OpenAng_txt->setText(QString::fromLatin1(kDefaultOpeningAngle));
}

void SubArrayPage::ShowPositionsInUnit() {
    const double f = ShownPerMetre(project_.settings().bUnitsMeters);
    const NumberFormat fmt = project_.DisplayFormat();
    for (int i = 0; i < kNumSubStacks; ++i) {
        QSignalBlocker fill(SubArray_txt[i]);
        SubArray_txt[i]->setText(
            Q(RoundedText(static_cast<double>(gfaSubPos_[static_cast<size_t>(i)]) * f, 2, fmt)));
    }
    // The virtual distances are read-outs in the display unit as well: worked out afresh from
    // the rewritten boxes, so the page never shows metres under a feet label.
    CalcSubArray();
}

}  // namespace orpa
