#include "LoadState.h"

#include <QByteArrayView>

#include <algorithm>
#include <cstring>
#include <memory>

namespace stavell {
namespace {

// The end of the line starting at `at`: its line end, or the end of the file.
qsizetype lineEnd(const QByteArray& file, qsizetype at)
{
    const auto* end = static_cast<const char*>(
        std::memchr(file.constData() + at, '\n', static_cast<std::size_t>(file.size() - at)));
    return end ? end - file.constData() : file.size();
}

// The line from `at` to `end` without the CR of its line end; one at the very end of
// the file goes as well.
QByteArray lineView(const QByteArray& file, qsizetype at, qsizetype end)
{
    if (end > at && file[end - 1] == '\r')
        --end;
    return QByteArray::fromRawData(file.constData() + at, end - at);
}

std::unique_ptr<LoadState>& instance()
{
    static std::unique_ptr<LoadState> s = std::make_unique<LoadState>();
    return s;
}

} // namespace

QByteArray CfgLines::const_iterator::operator*() const
{
    if (index_ >= lines_->fileLines_)
        return lines_->added_[index_ - lines_->fileLines_];
    return lineView(lines_->file_, at_, lineEnd(lines_->file_, at_));
}

CfgLines::const_iterator& CfgLines::const_iterator::operator++()
{
    if (index_ < lines_->fileLines_)
        at_ = std::min(lineEnd(lines_->file_, at_) + 1, lines_->file_.size());
    ++index_;
    return *this;
}

QByteArray CfgLines::back() const
{
    if (!added_.isEmpty())
        return added_.back();
    if (fileLines_ == 0)
        return QByteArray();
    qsizetype end = file_.size();
    if (file_.endsWith('\n'))
        --end;
    const qsizetype at = QByteArrayView(file_).first(end).lastIndexOf('\n') + 1;
    return lineView(file_, at, end);
}

bool operator==(const CfgLines& a, const CfgLines& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

LoadState& state()
{
    return *instance();
}

void resetState()
{
    instance() = std::make_unique<LoadState>();
}

void clearStationVerticals(int first, int last)
{
    auto& v = state().stations.stationVertical;
    first = std::max(first, 0);
    last = std::min(last, kVerticalSlots - 1);
    for (int i = first; i <= last; ++i)
        v[static_cast<std::size_t>(i)] = 0;
}

} // namespace stavell
