#include "Numbers.h"

#include <QLocale>

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace forms {
namespace {

// Exact decimal expansion of a finite double: every double has a finite one, at most
// 1074 fractional digits, so this is the true value and rounding on it is exact.
std::string exactDecimal(double v)
{
    std::array<char, 1500> buf{};
    auto res = std::to_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::fixed, 1074);
    std::string s(buf.data(), res.ptr);
    // Drop trailing zeros of the fraction; keep at least one digit after the point.
    while (s.size() > 2 && s.back() == '0' && s[s.size() - 2] != '.')
        s.pop_back();
    return s;
}

enum class Tie { AwayFromZero, ToEven };

// Rounds the decimal text of |v| to `decimals` fraction digits. Returns digits with the
// point, without sign.
std::string roundDecimal(double v, int decimals, Tie tie)
{
    std::string s = exactDecimal(std::fabs(v));
    const auto point = s.find('.');
    std::string intPart = s.substr(0, point);
    std::string frac = point == std::string::npos ? std::string() : s.substr(point + 1);
    if (static_cast<int>(frac.size()) < decimals + 1)
        frac.append(decimals + 1 - frac.size(), '0');

    std::string kept = intPart + frac.substr(0, decimals);
    const char next = frac[decimals];
    const bool restNonZero = frac.find_first_not_of('0', decimals + 1) != std::string::npos;
    bool up = false;
    if (next > '5' || (next == '5' && restNonZero))
        up = true;
    else if (next == '5')
        up = tie == Tie::AwayFromZero || ((kept.back() - '0') % 2 == 1);

    if (up) {
        int i = static_cast<int>(kept.size()) - 1;
        while (i >= 0) {
            if (kept[i] == '9') {
                kept[i] = '0';
                --i;
            } else {
                ++kept[i];
                break;
            }
        }
        if (i < 0)
            kept.insert(kept.begin(), '1');
    }
    const std::size_t intLen = kept.size() - decimals;
    std::string out = kept.substr(0, intLen);
    if (decimals > 0)
        out += '.' + kept.substr(intLen);
    return out;
}

bool isZeroText(const std::string& digits)
{
    return digits.find_first_not_of("0.") == std::string::npos;
}

} // namespace

QString formatFixed(double v, int decimals, QChar decimalPoint)
{
    if (!std::isfinite(v))
        return QString::number(v);
    std::string digits = roundDecimal(v, decimals, Tie::AwayFromZero);
    QString out = QString::fromStdString(digits);
    if (decimalPoint != QLatin1Char('.'))
        out.replace(QLatin1Char('.'), decimalPoint);
    if (std::signbit(v) && !isZeroText(digits))
        out.prepend(QLatin1Char('-'));
    return out;
}

QString f0(double v) { return formatFixed(v, 0); }
QString f1(double v) { return formatFixed(v, 1); }

QString screenF0(double v) { return formatFixed(v, 0, QLocale().decimalPoint().at(0)); }
QString screenF1(double v) { return formatFixed(v, 1, QLocale().decimalPoint().at(0)); }

double roundHalfEven(double v, int decimals)
{
    if (!std::isfinite(v))
        return v;
    std::string digits = roundDecimal(v, decimals, Tie::ToEven);
    double r = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), r);
    return std::signbit(v) ? -r : r;
}

std::int16_t nearestInt16(double v)
{
    if (std::isnan(v))
        return 0;
    const double r = std::nearbyint(v); // default rounding mode: halves to even
    if (r > std::numeric_limits<std::int16_t>::max())
        return std::numeric_limits<std::int16_t>::max();
    if (r < std::numeric_limits<std::int16_t>::min())
        return std::numeric_limits<std::int16_t>::min();
    return static_cast<std::int16_t>(r);
}

QString shortestText(float v)
{
    std::array<char, 64> buf{};
    auto res = std::to_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::fixed);
    QString s = QString::fromLatin1(buf.data(), static_cast<int>(res.ptr - buf.data()));
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    return s;
}

namespace {

// Scans a number at `pos`; returns the end index, or -1 when there is none.
qsizetype scanNumber(QStringView t, qsizetype pos, std::string* out)
{
    qsizetype i = pos;
    const qsizetype n = t.size();
    std::string s;
    if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) {
        if (t[i] == QLatin1Char('-'))
            s += '-';
        ++i;
    }
    bool digits = false;
    while (i < n && t[i] >= QLatin1Char('0') && t[i] <= QLatin1Char('9')) {
        s += static_cast<char>(t[i].unicode());
        ++i;
        digits = true;
    }
    if (i < n && t[i] == QLatin1Char('.')) {
        std::string frac;
        qsizetype j = i + 1;
        while (j < n && t[j] >= QLatin1Char('0') && t[j] <= QLatin1Char('9')) {
            frac += static_cast<char>(t[j].unicode());
            ++j;
        }
        if (digits || !frac.empty()) {
            s += '.';
            s += frac.empty() ? std::string("0") : frac;
            digits = true;
            i = j;
        }
    }
    if (!digits)
        return -1;
    if (i < n && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
        qsizetype j = i + 1;
        std::string e = "e";
        if (j < n && (t[j] == QLatin1Char('+') || t[j] == QLatin1Char('-'))) {
            e += static_cast<char>(t[j].unicode());
            ++j;
        }
        bool expDigits = false;
        while (j < n && t[j] >= QLatin1Char('0') && t[j] <= QLatin1Char('9')) {
            e += static_cast<char>(t[j].unicode());
            ++j;
            expDigits = true;
        }
        if (expDigits) {
            s += e;
            i = j;
        }
    }
    *out = s;
    return i;
}

std::optional<double> toSingleRange(const std::string& s)
{
    double v = 0;
    const auto res = std::from_chars(s.data(), s.data() + s.size(), v);
    if (res.ec == std::errc::result_out_of_range) {
        // Underflow reads as 0; overflow is no number.
        const auto e = s.find('e');
        if (e != std::string::npos && s.find('-', e) != std::string::npos)
            return 0.0;
        return std::nullopt;
    }
    if (res.ec != std::errc() || !std::isfinite(v))
        return std::nullopt;
    if (std::fabs(v) > std::numeric_limits<float>::max())
        return std::nullopt;
    return v;
}

} // namespace

std::optional<double> leadingNumber(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    std::string s;
    if (scanNumber(text, i, &s) < 0)
        return std::nullopt;
    return toSingleRange(s);
}

double val(QStringView text)
{
    return leadingNumber(text).value_or(0.0);
}

std::optional<double> parseNumberField(QStringView text)
{
    const QStringView t = text.trimmed();
    std::string s;
    const qsizetype end = scanNumber(t, 0, &s);
    if (end < 0 || end != t.size())
        return std::nullopt;
    return toSingleRange(s);
}

} // namespace forms
