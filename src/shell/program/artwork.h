#pragma once
// The program's own artwork, painted in code: the maker's logo (a small hung array with its
// sound fanning out) and the splash picture.

#include <QPixmap>
#include <QSize>

namespace orpa {

QPixmap MakerLogo(QSize size);
QPixmap SplashArt(QSize size);

}  // namespace orpa
