// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Worksheets for a class: each variant headed "Вариант N" with lines for
// the name and the class on every page and a line of instructions, each
// task numbered and named by its topic with room under it for the working
// and the answer's line, and at the end the answer key of every variant
// with each task's short solution. Drawn with the pages'
// drawing onto a PDF file or a printer; the tasks are exactly those the
// practice window gives for the same variant, topics and number of tasks.

#include "engine/practice.h"

#include <QString>

#include <string>
#include <vector>

class QPagedPaintDevice;
class QPrinter;

namespace app {

struct Worksheet {
    int firstVariant = 1;
    int lastVariant = 4;
    std::vector<std::string> topics; // the ids of the kinds chosen
    int count = 10;
    engine::practice::CharacterSet table = engine::practice::Windows1251();
};

// Draws every page of the worksheet onto a device already open (A4).
void DrawWorksheet(QPagedPaintDevice& device, const Worksheet& sheet);

// Writes the worksheet as the PDF file `name`, creating or replacing it;
// the bytes go to a temporary file beside it first, as the text files do.
// Throws app::Error("Cannot create file <name>") or
// app::Error("Stream write error") as SaveFileSafely does.
void WriteWorksheetPdf(const QString& name, const Worksheet& sheet);

// Sends the worksheet to a printer the print dialog has set up.
void PrintWorksheet(QPrinter& printer, const Worksheet& sheet);

} // namespace app
