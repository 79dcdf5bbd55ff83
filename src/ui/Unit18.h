// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Coding of sound: a sine or a recording, sampled at a chosen rate and
// quantized to a chosen depth, seen as steps over its curve with the codes of
// its samples, heard beside the original, saved as WAV, and the volume of the
// recording worked out.

#include "app/widgets/form.h"
#include "engine/sound.h"

#include <QPointer>

#include <memory>

namespace app {
class EditableComboBox;
class HelpWindow;
class FileDialog;
class LinkLabel;
class RadioGroup;
class StringGrid;
class UpDown;
namespace sound {
class Picture;
}
}
class QGroupBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class TForm18 : public app::Form {
    Q_OBJECT
public:
    TForm18();
    ~TForm18() override;

    QFrame* Panel1;
    app::RadioGroup* RadioGroup1; // the signal: a sine or the recording opened
    QLabel* Label1;
    QLineEdit* Edit1; // "Частота сигнала"
    QLabel* Label2;
    QLineEdit* Edit2; // "Длительность"
    QPushButton* BitBtn1; // «Открыть звук»
    QLabel* Label3;       // what the recording is
    QLabel* Label4;
    app::EditableComboBox* ComboBox1; // "Частота дискретизации"
    QLabel* Label5;
    QLineEdit* Edit3; // "Глубина кодирования"
    app::UpDown* UpDown1;
    app::RadioGroup* RadioGroup2; // "Каналы"
    QLabel* Label6;               // the volume line
    QLabel* Label7;               // why a value is not taken
    app::sound::Picture* Image1;
    QPushButton* BitBtn2; // «Крупнее»
    QPushButton* BitBtn3; // «Мельче»
    QPushButton* BitBtn4; // «Весь сигнал»
    QLabel* Label8;       // the samples in the table
    app::StringGrid* StringGrid1;
    QFrame* Panel2;
    QGroupBox* GroupBox1; // «Прослушать»
    QPushButton* BitBtn5; // the original
    QPushButton* BitBtn6; // the coded sound
    QPushButton* BitBtn7; // «Стоп»
    QPushButton* BitBtn8; // «Сохранить звук»
    QPushButton* BitBtn9; // «Выход»
    app::LinkLabel* Label9; // «Справка»

    // The sound as coded now, and the original as heard: what «Прослушать»
    // plays and «Сохранить звук» saves.
    engine::sound::Signal CodedSignal() const;
    engine::sound::Signal OriginalSignal() const;

protected:
    void FormActivate() override;
    void FormClose() override;

private:
    void SettingsChanged();
    void StretchChanged();
    void FillTable();
    void ShowVolume();
    void OpenSound();
    void Play(bool coded);
    void StopSound();
    void PlayingEnded();
    void SaveSound();
    void Leave();
    void ShowHelp();

    bool ReadSettings();
    double Seconds() const;

    int rate_ = 8;
    int bits_ = 3;
    int channels_ = 1;
    double frequency_ = 1;
    double duration_ = 1;
    std::shared_ptr<const engine::sound::Signal> recording_;
    QString recordingName_;
    app::FileDialog* openDialog_;
    app::FileDialog* saveDialog_;
    QPointer<app::HelpWindow> help_;
};
