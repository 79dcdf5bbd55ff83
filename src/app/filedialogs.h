#pragma once
// The open and save dialogs of a window that works with text files. Each
// dialog object remembers the name last confirmed in it and starts from it
// the next time; a new window starts afresh in the current directory.
// Neither dialog changes the current directory, so the pictures of img keep
// loading after a file was chosen in another folder.

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace app {

// Qt's name filters for a filter written as description|patterns pairs,
// patterns separated by ';': "*.txt|*.txt" gives "*.txt (*.txt)".
QStringList NameFilters(const QString& filter);

class FileDialog : public QObject {
    Q_OBJECT
public:
    enum class Kind {
        Open, // accepts names of files that do not exist, too
        Save, // asks nothing before overwriting and adds no extension
    };

    // `name` is the dialog's objectName; `filter` as for NameFilters.
    FileDialog(QWidget* window, const char* name, Kind kind, const QString& filter);

    // Shows the dialog modally over its window, starting from FileName().
    // True when the user confirmed a name, which FileName() then holds;
    // false when the dialog was cancelled, and nothing changed.
    bool Execute();

    // The full path last confirmed, empty before the first.
    const QString& FileName() const { return fileName_; }
    Kind kind() const { return kind_; }
    const QStringList& nameFilters() const { return nameFilters_; }

private:
    std::optional<QString> Run() const;

    QWidget* window_;
    Kind kind_;
    QStringList nameFilters_;
    QString fileName_;
};

// What a dialog would have shown, for a test answering it.
struct FileDialogRequest {
    QString dialog; // its objectName ("OpenDialog1")
    FileDialog::Kind kind;
    QString startName; // the name it starts from, empty the first time
    QStringList nameFilters;
};

// Where dialogs go instead of the screen; nullptr restores the real ones.
class FileDialogSink {
public:
    virtual ~FileDialogSink() = default;
    // The name the user would confirm, or no value for a cancel.
    virtual std::optional<QString> Answer(const FileDialogRequest& request) = 0;
};
void SetFileDialogSink(FileDialogSink* sink);

} // namespace app
