#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>

namespace testsupport {

// A scratch folder that is the working folder for as long as it lives; the folder that
// was current before comes back when it goes. Declare it before the windows a fixture
// holds, so they are gone before the folder is left. A fixture asserts isValid(): the
// folder was made and entered.
class WorkingFolder {
public:
    WorkingFolder()
        : entered_(folder_.isValid() && QDir::setCurrent(folder_.path()))
    {
    }
    ~WorkingFolder() { QDir::setCurrent(previous_); }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

    bool isValid() const { return entered_; }
    QString path() const { return folder_.path(); }
    QString filePath(const QString& name) const { return folder_.filePath(name); }

private:
    const QString previous_ = QDir::currentPath();
    QTemporaryDir folder_;
    const bool entered_;
};

} // namespace testsupport
