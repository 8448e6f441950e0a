#include "dialog_units.h"

#include <QFontMetrics>

namespace qv::ui {

namespace {
// The average width is taken over both alphabets: the width of the 52 letters, halved twice
// with rounding, as the classic dialog manager measures a font.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr int kLettersPerCase = 26;
constexpr int kQuartersPerCharacter = 4;
constexpr int kEighthsPerLine = 8;

int scaled(int units, int base, int divisor) {
    return (units * base + divisor / 2) / divisor;
}
}  // namespace

DialogUnits::DialogUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    const int alphabetWidth = metrics.horizontalAdvance(QString::fromLatin1(kAlphabet));
    baseX_ = (alphabetWidth / kLettersPerCase + 1) / 2;
    baseY_ = metrics.height();
}

int DialogUnits::x(int units) const {
    return scaled(units, baseX_, kQuartersPerCharacter);
}

int DialogUnits::y(int units) const {
    return scaled(units, baseY_, kEighthsPerLine);
}

QRect DialogUnits::rect(int left, int top, int cx, int cy) const {
    return QRect(x(left), y(top), x(cx), y(cy));
}

}  // namespace qv::ui
