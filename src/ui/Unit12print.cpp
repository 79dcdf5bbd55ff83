// SPDX-License-Identifier: GPL-3.0-or-later
// The self-check window's worksheets: variants printed or written as PDF.
#include "ui/Unit12.h"

#include "app/widgets/access.h"
#include "app/widgets/controls.h"
#include "app/widgets/errors.h"
#include "app/files/filedialogs.h"
#include "app/widgets/keypress.h"
#include "app/widgets/look.h"
#include "app/widgets/messages.h"
#include "app/widgets/pictures.h"
#include "app/pages/markup.h"
#include "app/practice/practice.h"
#include "app/text.h"
#include "app/files/savefile.h"
#include "app/widgets/updown.h"
#include "app/widgets/waitcursor.h"
#include "app/practice/worksheet.h"
#include "engine/cp1251.h"
#include "engine/results.h"
#include "ui/windows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFontMetrics>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTableWidget>

#include <optional>


// "Варианты для печати": the worksheet of the variants as a PDF file.
void TForm12::BitBtn2Click() {
    // The two readers fill the worksheet's fields in place. Because of the ||, the variant range
    // is read only after the topics and the count are accepted, and a refusal by either ends the
    // click.
    app::Worksheet sheet;
    if (!ReadChoice(sheet.topics, sheet.count) || !ReadVariants(sheet.firstVariant, sheet.lastVariant)) return;
    const std::optional<QString> name =
        SaveName(SaveDialog2, QStringLiteral("Варианты_%1-%2.pdf").arg(sheet.firstVariant).arg(sheet.lastVariant),
                 QStringLiteral(".pdf"));
    // No name means the dialog was cancelled or replacing an existing file was declined, so
    // nothing is written.
    if (!name) return;
    // The lambda may hold references to the locals because SaveBytes runs it before returning.
    SaveBytes(*name, [&] { app::WriteWorksheetPdf(*name, sheet); });
}

// "Печать": the same worksheet to a printer chosen in the print dialog.
void TForm12::BitBtn3Click() {
    app::Worksheet sheet;
    if (!ReadChoice(sheet.topics, sheet.count) || !ReadVariants(sheet.firstVariant, sheet.lastVariant)) return;
    QPrinter printer(QPrinter::HighResolution);
    // The dialog writes its choices into this same printer object, which then goes to
    // PrintWorksheet, so the printer must outlive the dialog.
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Печать"));
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    if (dialog.exec() != QDialog::Accepted) return;
    // Made after the dialog has closed, so the wait cursor covers the printing and not the
    // choosing.
    const app::WaitCursor wait(this);
    app::PrintWorksheet(printer, sheet);
}
