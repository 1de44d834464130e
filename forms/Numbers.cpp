#include "Numbers.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace forms {
namespace {

// Exact decimal expansion of a finite double: every double has a finite one, so this
// is the true value and rounding on it is exact. v = f * 2^e with a 53-bit f has at
// most 53 - e fraction digits (1074 for the smallest).
std::string exactDecimal(double v)
{
    int e = 0;
    std::frexp(v, &e);
    const int fractionDigits = std::clamp(53 - e, 1, 1074);
    std::array<char, 1500> buf{};
    auto res = std::to_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::fixed, fractionDigits);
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
    decimals = std::clamp(decimals, 0, 300);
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

__extension__ typedef unsigned __int128 Wide;

std::uint64_t powerOfTen(int n)
{
    std::uint64_t p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

// |v| * 10^decimals rounded to a whole number, without its decimal expansion: with
// |v| = m * 2^-shift (m below 2^53), the product m * 10^decimals is exact in 128 bits
// and the rounding is decided on its bits below 2^shift. nullopt when the result does
// not stay below 2^63 or the decimals are more than 15; the caller takes the long road.
std::optional<std::uint64_t> scaledWhole(double v, int decimals, Tie tie)
{
    if (decimals < 0 || decimals > 15 || !std::isfinite(v))
        return std::nullopt;
    const double a = std::fabs(v);
    if (a == 0)
        return 0;
    int e = 0;
    const double fraction = std::frexp(a, &e);
    const auto m = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int shift = 53 - e;
    const Wide limit = static_cast<Wide>(1) << 63;
    const std::uint64_t scale = powerOfTen(decimals);
    if (shift <= 0) {
        if (-shift > 10)
            return std::nullopt;
        const Wide q = (static_cast<Wide>(m) << -shift) * scale;
        return q < limit ? std::optional<std::uint64_t>(static_cast<std::uint64_t>(q)) : std::nullopt;
    }
    if (shift >= 127)
        return 0; // below 2^-74 before scaling: far below half of the last digit
    const Wide q = static_cast<Wide>(m) * scale;
    Wide whole = q >> shift;
    const Wide rest = q - (whole << shift);
    const Wide half = static_cast<Wide>(1) << (shift - 1);
    if (rest > half || (rest == half && (tie == Tie::AwayFromZero || (whole & 1) != 0)))
        ++whole;
    if (whole >= limit)
        return std::nullopt;
    return static_cast<std::uint64_t>(whole);
}

// formatFixed's text with "." when the rounded value stays below 2^63, into room for
// 40 characters; its length, or 0 when the value takes the long road.
qsizetype scaledText(double v, int decimals, char* out)
{
    if (!std::isfinite(v))
        return 0;
    const std::optional<std::uint64_t> whole = scaledWhole(v, decimals, Tie::AwayFromZero);
    if (!whole)
        return 0;
    std::array<char, 24> digits{};
    const auto n = static_cast<std::size_t>(
        std::to_chars(digits.data(), digits.data() + digits.size(), *whole).ptr - digits.data());
    // The digits of the rounded value, at least one before the point.
    const auto places = static_cast<std::size_t>(decimals);
    const std::size_t pad = n < places + 1 ? places + 1 - n : 0;
    const std::size_t point = n + pad - places;
    char* at = out;
    if (std::signbit(v) && *whole != 0)
        *at++ = '-';
    for (std::size_t k = 0; k < n + pad; ++k) {
        if (k == point)
            *at++ = '.';
        *at++ = k < pad ? '0' : digits[k - pad];
    }
    return at - out;
}

} // namespace

QString formatFixed(double v, int decimals, QChar decimalPoint)
{
    if (!std::isfinite(v))
        return QString::number(v);
    std::array<char, 40> chars{};
    if (const qsizetype n = scaledText(v, decimals, chars.data()); n > 0) {
        QString out = QLatin1String(chars.data(), n);
        if (decimals > 0 && decimalPoint != QLatin1Char('.'))
            out[n - decimals - 1] = decimalPoint;
        return out;
    }
    std::string digits = roundDecimal(v, decimals, Tie::AwayFromZero);
    QString out = QString::fromStdString(digits);
    if (decimalPoint != QLatin1Char('.'))
        out.replace(QLatin1Char('.'), decimalPoint);
    if (std::signbit(v) && !isZeroText(digits))
        out.prepend(QLatin1Char('-'));
    return out;
}

WholeNumber::WholeNumber(double v)
{
    // Rounding to a whole number is exact, halves away from zero, so below 2^63 the
    // integer's digits are the exact rounding's digits; -0 and -0.4 give "0".
    if (std::isfinite(v) && std::fabs(v) < 9.2e18) {
        const auto whole = static_cast<long long>(std::round(v));
        size_ = std::to_chars(chars_.data(), chars_.data() + chars_.size(), whole).ptr - chars_.data();
        return;
    }
    const QByteArray slow = formatFixed(v, 0).toLatin1();
    size_ = std::min<qsizetype>(slow.size(), static_cast<qsizetype>(chars_.size()));
    std::copy_n(slow.constData(), size_, chars_.data());
}

FixedText::FixedText(double v, int decimals)
{
    if (decimals >= 0 && decimals <= 15) {
        size_ = scaledText(v, decimals, chars_.data());
        if (size_ > 0)
            return;
    }
    const QByteArray slow = formatFixed(v, decimals).toLatin1();
    size_ = std::min<qsizetype>(slow.size(), static_cast<qsizetype>(chars_.size()));
    std::copy_n(slow.constData(), size_, chars_.data());
}

Caption& Caption::operator<<(QLatin1String words)
{
    // Longer texts than singles give are cut rather than overrun.
    const qsizetype room = static_cast<qsizetype>(chars_.size()) - size_;
    const qsizetype n = std::min(words.size(), room);
    std::copy_n(words.data(), n, chars_.data() + size_);
    size_ += n;
    return *this;
}

void PrintTo(const Caption& caption, std::ostream* out)
{
    *out << '"' << std::string_view(caption.view().data(), static_cast<std::size_t>(caption.view().size())) << '"';
}

QString f0(double v) { return QString(WholeNumber(v).text()); }
QString f1(double v) { return formatFixed(v, 1); }

// A whole number has no decimal point to localise.
QString screenF0(double v) { return f0(v); }
QString screenF1(double v) { return formatFixed(v, 1, QLocale().decimalPoint().at(0)); }

double roundHalfEven(double v, int decimals)
{
    if (!std::isfinite(v))
        return v;
    // A single scaled by up to 10^3 is exact in a double (24 and 10 bits), so its
    // rounding is decided on the exact value right there.
    if (decimals >= 0 && decimals <= 3 && std::fabs(v) < 1e12 && static_cast<double>(static_cast<float>(v)) == v) {
        const double scale = static_cast<double>(powerOfTen(decimals));
        const double scaled = std::fabs(v) * scale;
        double whole = std::floor(scaled);
        const double rest = scaled - whole;
        if (rest > 0.5 || (rest == 0.5 && (static_cast<std::int64_t>(whole) & 1) != 0))
            whole += 1;
        if (whole == 0)
            return 0.0;
        const double r = whole / scale;
        return std::signbit(v) ? -r : r;
    }
    const std::optional<std::uint64_t> whole = scaledWhole(v, decimals, Tie::ToEven);
    if (whole && *whole < (std::uint64_t{1} << 53)) {
        // Both exact, so the quotient is the double nearest the rounded decimal, as
        // reading its digits gives.
        const double r = static_cast<double>(*whole) / static_cast<double>(powerOfTen(decimals));
        if (r == 0)
            return 0.0;
        return std::signbit(v) ? -r : r;
    }
    std::string digits = roundDecimal(v, decimals, Tie::ToEven);
    double r = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), r);
    if (r == 0)
        return 0.0; // no "-0" in the files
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

namespace {

// The shortest text of most figures, without the general search: a whole number below
// 2^24 is its digits, since no other text as short reads back to it; a single below
// 2^14 that a decimal of at most 3 places reads back to is that decimal, since the
// singles there lie closer together than 0.001, so no other such decimal and nothing
// shorter reads back to it. False for any other single.
bool shortFixedText(float v, char* out, qsizetype* size)
{
    const float a = std::fabs(v);
    if (!(a < 16777216.0f))
        return false;
    std::int64_t scaled = 0; // |v| in thousandths
    if (a == std::floor(a)) {
        scaled = static_cast<std::int64_t>(a) * 1000;
    } else {
        if (!(a < 16384.0f))
            return false;
        // Exact: a single has 24 bits, 1000 needs 10.
        const double thousandths = static_cast<double>(a) * 1000.0;
        const double nearest = std::nearbyint(thousandths);
        // Strictly within half the smaller gap to a neighbouring single, the decimal
        // reads back to v; a decimal on the edge is left to the general search.
        const double gap = std::min(static_cast<double>(a) - std::nextafter(a, 0.0f),
                                    static_cast<double>(std::nextafter(a, 16384.0f)) - static_cast<double>(a));
        if (!(std::fabs(nearest - thousandths) < gap * 500.0))
            return false;
        scaled = static_cast<std::int64_t>(nearest);
    }
    char* at = out;
    if (scaled == 0) {
        *at++ = '0'; // "-0" too
        *size = at - out;
        return true;
    }
    if (std::signbit(v))
        *at++ = '-';
    at = std::to_chars(at, out + 24, scaled / 1000).ptr;
    if (int fraction = static_cast<int>(scaled % 1000); fraction != 0) {
        *at++ = '.';
        for (int digit = 100; fraction != 0; digit /= 10) {
            *at++ = static_cast<char>('0' + fraction / digit);
            fraction %= digit;
        }
    }
    *size = at - out;
    return true;
}

} // namespace

ShortestText::ShortestText(float v)
{
    if (shortFixedText(v, chars_.data(), &size_))
        return;
    size_ = std::to_chars(chars_.data(), chars_.data() + chars_.size(), v, std::chars_format::fixed).ptr -
            chars_.data();
    if (text() == QLatin1String("-0"))
        size_ = std::copy_n("0", 1, chars_.data()) - chars_.data();
}

QString shortestText(float v)
{
    return QString(ShortestText(v).text());
}

namespace {

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// A decimal number as typed: value = digits x 10^exponent, digits without leading zeros.
struct Decimal {
    bool negative = false;
    std::string digits;
    std::int64_t exponent = 0;
};

// Scans sign, digits, "." and fraction, and an exponent at `pos`. Returns the end
// index, or -1 when no digit is there. An "e" without digits after it is not part
// of the number ("5e" is 5).
qsizetype scanNumber(QStringView t, qsizetype pos, Decimal* out)
{
    const qsizetype n = t.size();
    qsizetype i = pos;
    Decimal d;
    if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) {
        d.negative = t[i] == QLatin1Char('-');
        ++i;
    }
    bool anyDigit = false;
    auto takeDigits = [&](bool fraction) {
        while (i < n && isDigit(t[i])) {
            anyDigit = true;
            if (!d.digits.empty() || t[i] != QLatin1Char('0'))
                d.digits += static_cast<char>(t[i].unicode());
            if (fraction)
                --d.exponent;
            ++i;
        }
    };
    takeDigits(false);
    if (i < n && t[i] == QLatin1Char('.')) {
        const qsizetype point = i;
        ++i;
        takeDigits(true);
        if (!anyDigit)
            i = point;
    }
    if (!anyDigit)
        return -1;
    if (i < n && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
        qsizetype j = i + 1;
        bool negativeExp = false;
        if (j < n && (t[j] == QLatin1Char('+') || t[j] == QLatin1Char('-'))) {
            negativeExp = t[j] == QLatin1Char('-');
            ++j;
        }
        std::int64_t e = 0;
        bool expDigits = false;
        while (j < n && isDigit(t[j])) {
            // Saturates far beyond any single; the value is decided by its size alone then.
            e = std::min<std::int64_t>(e * 10 + (t[j].unicode() - '0'), 1'000'000'000);
            expDigits = true;
            ++j;
        }
        if (expDigits) {
            d.exponent += negativeExp ? -e : e;
            i = j;
        }
    }
    *out = std::move(d);
    return i;
}

// The nearest double of a scanned number when it fits a single: rounding that double
// to a single must stay finite. Values too small for a single read as 0, and so does
// -0. The size test first keeps absurd exponents away from the conversion.
std::optional<double> toSingleRange(const Decimal& d)
{
    if (d.digits.empty())
        return 0.0;
    // The value lies in [10^(magnitude-1), 10^magnitude).
    const std::int64_t magnitude = static_cast<std::int64_t>(d.digits.size()) + d.exponent;
    if (magnitude > 40)
        return std::nullopt;
    if (magnitude < -46)
        return 0.0;
    const std::string text = d.digits + 'e' + std::to_string(d.exponent);
    double v = 0;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), v);
    if (read.ec == std::errc::result_out_of_range)
        return magnitude < 0 ? std::optional<double>(0.0) : std::nullopt;
    if (read.ec != std::errc())
        return std::nullopt;
    // Whether it fits is decided on the single it is stored as: the double rounded
    // once more. Just below the top of the range that second rounding reaches infinity.
    const float single = static_cast<float>(v);
    if (!std::isfinite(single))
        return std::nullopt;
    if (single == 0)
        return 0.0;
    return d.negative ? -v : v;
}

} // namespace

std::optional<double> leadingNumber(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    Decimal d;
    if (scanNumber(text, i, &d) < 0)
        return std::nullopt;
    return toSingleRange(d);
}

double val(QStringView text)
{
    return leadingNumber(text).value_or(0.0);
}

namespace {

// A field that is only a sign, at most 15 digits (leading zeros aside) and at most 22
// decimal places, as data files hold them: its value is its digits as a whole number
// divided by a power of ten, both exact in a double, so the one rounding of the
// division gives the nearest double, as reading its digits does. Such a value is never
// near a single's limits. False for any other text, which takes the general road.
template <class Char>
bool plainDecimal(const Char* text, qsizetype size, double* value)
{
    static constexpr std::array<double, 23> kPowers = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    qsizetype i = 0;
    const auto at = [&](qsizetype k) { return static_cast<char32_t>(text[k]); };
    bool negative = false;
    if (i < size && (at(i) == U'+' || at(i) == U'-')) {
        negative = at(i) == U'-';
        ++i;
    }
    std::uint64_t digits = 0;
    int significant = 0;
    int places = 0;
    bool any = false;
    const auto take = [&](bool fraction) {
        for (; i < size && at(i) >= U'0' && at(i) <= U'9'; ++i) {
            any = true;
            const auto d = static_cast<std::uint64_t>(at(i) - U'0');
            if (significant > 0 || d != 0) {
                ++significant;
                digits = digits * 10 + d;
            }
            if (fraction)
                ++places;
        }
    };
    take(false);
    if (i < size && at(i) == U'.') {
        ++i;
        take(true);
    }
    if (!any || i != size || significant > 15 || places >= static_cast<int>(kPowers.size()))
        return false;
    if (digits == 0) {
        *value = 0.0; // "-0" too
        return true;
    }
    const double v = static_cast<double>(digits) / kPowers[static_cast<std::size_t>(places)];
    *value = negative ? -v : v;
    return true;
}

} // namespace

std::optional<double> parseNumberField(QStringView text)
{
    if (double v = 0; plainDecimal(text.utf16(), text.size(), &v))
        return v;
    const QStringView t = text.trimmed();
    Decimal d;
    const qsizetype end = scanNumber(t, 0, &d);
    if (end < 0 || end != t.size())
        return std::nullopt;
    return toSingleRange(d);
}

std::optional<double> parseNumberField(QLatin1String text)
{
    if (double v = 0; plainDecimal(text.data(), text.size(), &v))
        return v;
    std::array<QChar, 64> chars{};
    if (text.size() > static_cast<qsizetype>(chars.size()))
        return parseNumberField(QString(text));
    for (qsizetype k = 0; k < text.size(); ++k)
        chars[static_cast<std::size_t>(k)] = QChar(static_cast<uchar>(text[k].toLatin1()));
    return parseNumberField(QStringView(chars.data(), text.size()));
}

} // namespace forms
