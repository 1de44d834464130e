#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <iosfwd>
#include <optional>

namespace forms {

// Fixed-point text of v with `decimals` digits, halves rounded away from zero.
// Rounds the exact binary value, so 2.675 (stored as 2.67499...) gives "2.67".
QString formatFixed(double v, int decimals, QChar decimalPoint = QLatin1Char('.'));

// The text f0 gives, held in place: a label's text can take it in without a string
// of its own for the number.
class WholeNumber {
public:
    explicit WholeNumber(double v);
    QLatin1String text() const { return QLatin1String(chars_.data(), size_); }

private:
    // Room for every double's whole-number text (the largest has 309 digits).
    std::array<char, 328> chars_{};
    qsizetype size_ = 0;
};

// The text formatFixed gives with ".", held in place, for up to 15 decimals: a file's
// line can take it in without a string of its own for the number.
class FixedText {
public:
    FixedText(double v, int decimals);
    QLatin1String text() const { return QLatin1String(chars_.data(), size_); }

private:
    // Room for every double's text with 15 decimals.
    std::array<char, 328> chars_{};
    qsizetype size_ = 0;
};

// A one-line text of words and whole numbers, held in place: a label compares it with
// what it shows and makes a string of it only when they differ. Room for two numbers of
// any single and the words around them.
class Caption {
public:
    Caption() = default;
    Caption& operator<<(QLatin1String words);
    Caption& operator<<(const WholeNumber& number) { return *this << number.text(); }
    QLatin1String view() const { return QLatin1String(chars_.data(), size_); }
    QString text() const { return QString(view()); }
    bool operator==(QLatin1String other) const { return view() == other; }
    bool operator==(const char* other) const { return view() == QLatin1String(other); }

private:
    std::array<char, 160> chars_{};
    qsizetype size_ = 0;
};

void PrintTo(const Caption& caption, std::ostream* out);

// Whole number and one decimal, halves away from zero, "." as the point: files.
QString f0(double v);
QString f1(double v);

// The same with the system's decimal separator: what the screen shows.
QString screenF0(double v);
QString screenF1(double v);

// v rounded to `decimals` digits, halves to even on the exact value.
double roundHalfEven(double v, int decimals);

// Nearest integer, halves to even, clamped to the 16-bit range.
std::int16_t nearestInt16(double v);

// Plain decimal text of a single, shortest form that reads back to the same single.
QString shortestText(float v);

// The same text held in place, for texts made of many numbers.
class ShortestText {
public:
    explicit ShortestText(float v);
    QLatin1String text() const { return QLatin1String(chars_.data(), size_); }

private:
    std::array<char, 64> chars_{}; // the longest, the smallest single, has 47
    qsizetype size_ = 0;
};

// The leading number of a typed answer: blanks and tabs, an optional sign, digits
// with an optional "." and fraction (".5" and "5." count), an optional exponent;
// whatever follows is ignored ("95abc" and "95,6" are 95). "." is the decimal mark
// whatever the locale; "inf", "nan" and hex are no number. The value is the nearest
// double, and it must round to a finite single, as it is stored: one too large ("1e99")
// gives nullopt, one too small reads as 0, as does "-0". That second rounding refuses
// the few decimals just below the halfway point above the largest single
// ("3.4028235677973366e38"): at once they would round to the largest single, but their
// nearest double is that halfway point, which rounds to infinity.
std::optional<double> leadingNumber(QStringView text);

// leadingNumber, 0 when there is none.
double val(QStringView text);

// A whole field of a data file: the entire text, blanks around it aside, must be one
// number as leadingNumber reads it.
std::optional<double> parseNumberField(QStringView text);
// The same for a field of one byte a character.
std::optional<double> parseNumberField(QLatin1String text);

} // namespace forms
