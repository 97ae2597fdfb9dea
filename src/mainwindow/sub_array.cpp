// The Sub Array page: ten stack positions and one opening angle in, the virtual distance and
// the delay of every stack out, and the picture of the real and the virtual stacks.

#include "mainwindow/core/input_text.h"
#include "mainwindow/core/sub_array_calc.h"
#include "drawing/scale.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/sub_array_page.h"
#include "model/numeric.h"
#include "model/units.h"
#include "shell/app_state.h"

namespace orpa {

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

constexpr Rgb kVirtualBlue = RgbOf(0, 0, 255);

}  // namespace

void FrmMain::ConnectSubArrayInputs() {
    for (int i = 0; i < kNumSubStacks; ++i) {
        connect(subArray_->SubArray_txt[i], &CommitLineEdit::validate, this,
                [this, i] { SubArray_txt_Validate(i); });
    }
    connect(subArray_->OpenAng_txt, &CommitLineEdit::validate, this, [this] { OpenAng_txt_Validate(); });
}

void FrmMain::SubArray_txt_Validate(int index) {
    if (bIsInCode_) return;
    CommitLineEdit* box = subArray_->SubArray_txt[index];
    const bool meters = settings().bUnitsMeters;
    const std::string shown = SubPositionText(box->text().toStdString(), DisplayFormat());
    const double toMetres = meters ? 1.0 : static_cast<double>(kMetresPerFootF);
    {
        InCodeGuard inCode = EnterCode();
        if (ReadSingle(shown, toMetres)) {
            box->setText(Q(shown));
            gfaSubPos_[static_cast<size_t>(index)] = SubPositionMetres(shown, meters);
        } else {
            // Beyond the float range: refused, the box shows the stored position again.
            box->setText(Q(RoundedText(static_cast<double>(gfaSubPos_[static_cast<size_t>(index)]) *
                                           DisplayFactor(meters),
                                       3, DisplayFormat())));
        }
    }
    CalcSubArray();
    document_.MarkChanged();
}

void FrmMain::OpenAng_txt_Validate() {
    if (bIsInCode_) return;
    CommitLineEdit* box = subArray_->OpenAng_txt;
    {
        InCodeGuard inCode = EnterCode();
        box->setText(Q(OpeningAngleText(box->text().toStdString(), DisplayFormat())));
    }
    CalcSubArray();
    document_.MarkChanged();
}

void FrmMain::CalcSubArray() {
    const NumberFormat fmt = DisplayFormat();
    const bool meters = settings().bUnitsMeters;
    const std::string angle = subArray_->OpenAng_txt->text().toStdString();
    {
        InCodeGuard inCode = EnterCode();
        for (int i = 0; i < kNumSubStacks; ++i) {
            const SubStackResult r = CalcSubStack(subArray_->SubArray_txt[i]->text().toStdString(),
                                                  angle, meters, Bands().fSoundSpeed, fmt);
            subArray_->VirtDist_txt[i]->setText(Q(DoubleText(r.virtualDistance, fmt)));
            subArray_->SubDelay_txt[i]->setText(Q(DoubleText(r.delayMs, fmt)));
        }
    }
    DrawSubArray();
}

// Real stacks in black on the line y = 0, one metre above the bottom edge; the virtual ones
// in blue, set back (up) by their virtual distance; both numbered.
void FrmMain::DrawSubArray() {
    PictureBox* pbx = subArray_->picSubArray;
    // A page not shown yet has not passed its size to the picture: draw at the real size.
    if (pbx->canvas().PixelWidth() != pbx->width() || pbx->canvas().PixelHeight() != pbx->height())
        pbx->canvas().Resize(pbx->width(), pbx->height());
    Canvas& c = pbx->canvas();
    c.Clear();
    if (pbx->width() < 1 || pbx->height() < 1) return;
    const double f = settings().bUnitsMeters ? 1.0 : static_cast<double>(0.3048f);
    const SubArrayExtent e = SubArrayPictureExtent(gfaSubPos_);
    InitPbxAspect(c);
    DrawEnv env = MakeDrawEnv();
    if (!setuppbx(c, PointXY{static_cast<float>(e.width), static_cast<float>(e.height)}, env.onError)) {
        pbx->update();
        return;
    }
    c.SetScaleLeft(-c.ScaleWidth() / 2);
    c.SetScaleTop(-(c.ScaleHeight() - 1));
    const NumberFormat fmt = DisplayFormat();
    for (int i = 0; i < kNumSubStacks; ++i) {
        const double p = gfaSubPos_[static_cast<size_t>(i)];
        const double v = ReadNumber(subArray_->VirtDist_txt[i]->text().toStdString());
        const double up = -v * f;
        c.BoxBy(p - 0.55, static_cast<double>(-0.2f), static_cast<double>(1.1f), static_cast<double>(0.4f), kBlack);
        c.BoxBy(p - 0.55, up - 0.2, static_cast<double>(1.1f), static_cast<double>(0.4f), kVirtualBlue);
        const std::string number = NumberItem(i + 1, fmt);
        c.SetCurrent(p, 0);
        c.Print(number);
        c.SetCurrent(p, up);
        c.Print(number);
    }
    pbx->update();
}

SubArrayInputs FrmMain::SubArrayFromPage() const {
    SubArrayInputs in;
    in.faSubPos = gfaSubPos_;
    in.fOpenAngle = ToSingle(ReadNumber(subArray_->OpenAng_txt->text().toStdString()));
    return in;
}

// A loaded sub array: positions shown in the display unit; an opening angle outside 0..270
// is brought into it, as a typed one is.
void FrmMain::ShowSubArray(const SubArrayInputs& inputs) {
    {
        InCodeGuard inCode = EnterCode();
        gfaSubPos_ = inputs.faSubPos;
        const double f = DisplayFactor(settings().bUnitsMeters);
        const NumberFormat fmt = DisplayFormat();
        for (int i = 0; i < kNumSubStacks; ++i) {
            subArray_->SubArray_txt[i]->setText(
                Q(RoundedText(static_cast<double>(gfaSubPos_[static_cast<size_t>(i)]) * f, 3, fmt)));
        }
        subArray_->OpenAng_txt->setText(Q(SingleText(ClampOpeningAngle(inputs.fOpenAngle), fmt)));
    }
    CalcSubArray();
}

}  // namespace orpa
