// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The coding of images: a picture of pixels painted with the mouse or the
// keyboard in a palette of 2 to 256 colours or in 24-bit colour, its code
// one line a row in binary or hexadecimal and the picture of a typed code,
// its volume; and a photo opened from a file beside the same photo reduced
// to the chosen number of colours, with both volumes.

#include "app/pages/helpwindow.h"
#include "app/widgets/form.h"
#include "engine/image.h"

#include <QImage>
#include <QPointer>

#include <vector>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QSpinBox;
class QTabWidget;
class QToolButton;
namespace app {
class FileDialog;
class Image;
class LinkLabel;
class Memo;
class PixelGrid;
class RadioGroup;
class UpDown;
}

// The window's help: the page of the coding of images.
class TForm17Help : public app::HelpWindow {
    Q_OBJECT
public:
    TForm17Help();

    app::Image* Image1;
};

class TForm17 : public app::Form {
    Q_OBJECT
public:
    TForm17();
    ~TForm17() override;

    QLabel* StaticText1;
    QFrame* Panel1;
    QLabel* Label1; // "Число цветов:"
    QComboBox* ComboBox1;
    QLabel* Label2; // "Глубина цвета: 4 бита"
    QPushButton* BitBtn1; // «Открыть рисунок»
    QPushButton* BitBtn2; // «Сохранить рисунок»
    QPushButton* BitBtn3; // «Выход»
    app::LinkLabel* Label17; // «Справка»
    QTabWidget* PageControl1;

    // The picture of pixels.
    QWidget* TabSheet1;
    QLabel* Label3; // "Ширина:"
    QLineEdit* Edit1;
    app::UpDown* UpDown1;
    QLabel* Label4; // "Высота:"
    QLineEdit* Edit2;
    app::UpDown* UpDown2;
    QPushButton* BitBtn4; // «Очистить»
    app::PixelGrid* PixelGrid1;
    QLabel* Label5; // the volume line
    QGroupBox* GroupBox1; // the palette
    std::vector<QToolButton*> Swatches; // one a colour, for up to 16 colours
    app::PixelGrid* PixelGrid2;         // the 256 colours
    QLabel* Label6;                     // the chosen one of the 256
    QWidget* RgbPanel;                  // 24-bit colour
    QSpinBox* SpinRed;
    QSpinBox* SpinGreen;
    QSpinBox* SpinBlue;
    QSlider* SliderRed;
    QSlider* SliderGreen;
    QSlider* SliderBlue;
    QLabel* LabelRedBits;
    QLabel* LabelGreenBits;
    QLabel* LabelBlueBits;
    QLabel* Label7; // "Код цвета:"
    QLineEdit* Edit3; // #RRGGBB
    QLabel* Label8;   // the colour's 24 bits
    QLabel* Label9;   // the current colour's sample
    QLabel* Label10;  // and its words
    QLabel* Label11;  // "Код изображения"
    app::RadioGroup* RadioGroup1; // binary or hexadecimal
    app::RadioGroup* RadioGroup2; // picture to code or code to picture
    app::Memo* Memo1;
    QLabel* Label12; // what is wrong with a typed code

    // The photo.
    QWidget* TabSheet2;
    QLabel* Label13; // "Исходный рисунок"
    QLabel* Image1;
    QLabel* Label14; // its size and volume
    QLabel* Label15; // "В 16 цветах"
    QLabel* Image2;
    QLabel* Label16; // its volume and the ratio

    app::FileDialog* OpenDialog1;
    app::FileDialog* SaveDialog1;

    // What the window holds, for its tests.
    const engine::image::Picture& Picture() const { return picture_; }
    const engine::image::Palette& CurrentPalette() const { return palette_; }
    std::uint32_t CurrentColour() const { return current_; }
    int ColourCount() const;
    const QImage& Photo() const { return photo_; }
    const QImage& ReducedPhoto() const { return reduced_; }

    // Opens a photo as «Открыть рисунок» does after its dialog.
    void OpenPhoto(const QString& path);

protected:
    void FormActivate() override;
    void FormClose() override;

private:
    void ComboBox1Change();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void Label17Click();
    void SizeChanged();
    void RadioGroup1Click();
    void RadioGroup2Click();
    void Memo1Change();
    void Edit3Change();
    void RgbChanged();

    void PaintCell(int x, int y);
    void PickCell(int x, int y);
    void ChooseColour(std::uint32_t value);
    engine::image::Rgb ColourOf(std::uint32_t value) const;
    std::uint32_t White() const;

    void BuildPalette();
    void ShowCurrentColour();
    void ShowPicture();
    void ShowCode();
    void ShowVolume();
    void ShowPhotos();
    void ReducePhoto();
    QImage GridImage() const;

    engine::image::Palette palette_; // empty in 24-bit colour
    engine::image::Picture picture_;
    std::uint32_t current_ = 0;
    bool settingCode_ = false;
    bool settingSize_ = false;
    bool settingRgb_ = false;
    QImage photo_;
    QImage reduced_;
    QString photoName_;
    QPointer<TForm17Help> help_;
};
