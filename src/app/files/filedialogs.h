// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The open and save dialogs of a window that works with text files. Each
// dialog object remembers the name last confirmed in it and starts from it
// the next time. A dialog with no name of its own yet starts in the folder
// of the name last confirmed in any dialog of this run, and before the first
// in the user's documents folder (the home folder where there is none): the
// program's own folder may be read-only, and nothing is kept between runs.
// Neither dialog changes the current directory, so the pictures of img keep
// loading after a file was chosen in another folder. The dialogs speak
// Russian whatever the desktop's language: sizes, types and dates too.

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace app {

// Qt's name filters for a filter written as description|patterns pairs,
// patterns separated by ';': "*.txt|*.txt" gives "*.txt (*.txt)".
QStringList NameFilters(const QString& filter);

// Where a dialog with no name of its own starts (see above).
QString StartFolder();

// A file's size as the dialogs show it: "0 байт", "3 байта", "1,5 КБ".
QString SizeText(qint64 bytes);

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
    // The file name (without a folder) the next Execute proposes, in the
    // folder it would open anyway.
    void Propose(const QString& name);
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
    QString startName;   // the name it starts from, empty the first time
    QString startFolder; // the folder it opens in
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
