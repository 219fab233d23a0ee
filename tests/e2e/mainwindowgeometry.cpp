// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

// Writes where the main window and its controls stand, and the best-results
// screen's "Sluiten", in pixels at the original size, for the end-to-end tests
// and the scripts that click the real program: as JSON for Python and as shell
// variables. The build runs it after every change to the window's design, so
// the tools never keep a copy of their own.
//
// The same program answers where the design area stands in a window of a
// given size, by the program's own zoom rule, so the tools keep no copy of
// that either: mainwindowgeometry --placement WIDTH HEIGHT [ZOOM] prints the
// zoom and the design area's left and top in the window.

#include "design/designzoom.h"
#include "scores/ui/bestresultsscreen.h"
#include "screens/mainwindowdesign.h"
#include "screens/settingspanel.h"

#include <QFileInfo>
#include <QLocale>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <cstdio>

using namespace mainwindowdesign;

namespace {

struct Control
{
    const char *name;
    QRect box;
    const QColor *colour = nullptr;
};

QList<Control> controls()
{
    QList<Control> list;
    for (const ButtonDesign *button : {&Start, &Next, &Check})
        list.append({button->name, button->box, &button->colour});
    for (const PictureDesign *picture : {&ExercisePicture, &Face})
        list.append({picture->name, picture->box});
    for (const LabelDesign *label : {&Seconds, &Score, &Answered, &RightCount, &WrongCount})
        list.append({label->name, label->box, &label->colour});
    for (const MenuIcon &icon : MenuIcons)
        list.append({icon.name, icon.box()});
    for (int i = 0; i < 3; ++i) {
        list.append({OvalNames[i], exerciselayout::ChoiceBoxes[i], &OvalFills[i]});
        list.append({ChoiceNames[i], exerciselayout::ChoiceBoxes[i]});
    }
    list.append({"cboLijst", SettingsPanel::ListChooserBox.translated(SettingsPanel::ListFrameBox.topLeft())});
    list.append({"chkOpMaat", SettingsPanel::TailoredBox.translated(SettingsPanel::ListFrameBox.topLeft())});
    list.append({"cmdInstellen", SettingsPanel::CloseButtonBox.translated(SettingsPanel::CountdownFrameBox.topLeft())});
    return list;
}

const QSize DesignArea(platform::twips(DesignRight), platform::twips(DesignBottom));

QJsonArray numbers(std::initializer_list<int> values)
{
    QJsonArray array;
    for (int value : values)
        array.append(value);
    return array;
}

QJsonArray boxJson(const QRect &box)
{
    return numbers({box.x(), box.y(), box.width(), box.height()});
}

QJsonObject controlsJson(const QList<Control> &controls)
{
    QJsonObject named;
    for (const Control &control : controls) {
        QJsonObject entry{{QStringLiteral("box"), boxJson(control.box)}};
        if (control.colour)
            entry.insert(QStringLiteral("colour"),
                         numbers({control.colour->red(), control.colour->green(), control.colour->blue()}));
        named.insert(QLatin1String(control.name), entry);
    }
    return named;
}

QByteArray json()
{
    const QJsonObject root{{QStringLiteral("window"), boxJson(WindowBox)},
                           {QStringLiteral("placementProgram"), QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()},
                           {QStringLiteral("designArea"), numbers({DesignArea.width(), DesignArea.height()})},
                           {QStringLiteral("controls"), controlsJson(controls())},
                           {QStringLiteral("bestResultsControls"),
                            controlsJson({{"cmdSluiten", BestResultsScreen::CloseButtonBox}})}};
    return QJsonDocument(root).toJson();
}

QByteArray shellWords(const QRect &box)
{
    return QByteArray::number(box.x()) + ' ' + QByteArray::number(box.y()) + ' ' + QByteArray::number(box.width()) + ' '
           + QByteArray::number(box.height());
}

QByteArray shell()
{
    QByteArray text = "window_box=\"" + shellWords(WindowBox) + "\"\n";
    text += "placement_program=\"" + QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().toLocal8Bit() + "\"\n";
    text += "design_area=\"" + QByteArray::number(DesignArea.width()) + ' ' + QByteArray::number(DesignArea.height()) + "\"\n";
    for (const Control &control : controls())
        text += QByteArray(control.name) + "_box=\"" + shellWords(control.box) + "\"\n";
    return text;
}

bool write(const char *path, const QByteArray &text)
{
    QSaveFile file(QString::fromLocal8Bit(path));
    if (file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit())
        return true;
    std::fprintf(stderr, "mainwindowgeometry: cannot write %s: %s\n", path, qPrintable(file.errorString()));
    return false;
}

// The zoom and the design area's place in a window of the given client size.
int printPlacement(const char *width, const char *height, const char *zoom)
{
    bool numbers = true;
    const auto number = [&numbers](const char *text) {
        bool ok = false;
        const double value = QLocale::c().toDouble(QString::fromLatin1(text), &ok);
        numbers = numbers && ok;
        return value;
    };
    const QSize client(int(number(width)), int(number(height)));
    const design::FixedZoom fixed = zoom ? design::FixedZoom(number(zoom)) : std::nullopt;
    if (!numbers)
        return 2;
    const design::DesignZoom::Placement placement = design::DesignZoom(DesignArea, fixed).forClient(client);
    std::printf("%.17g %d %d\n", placement.zoom, placement.offset.x(), placement.offset.y());
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if ((argc == 4 || argc == 5) && QByteArray(argv[1]) == "--placement")
        return printPlacement(argv[2], argv[3], argc == 5 ? argv[4] : nullptr);
    if (argc != 3) {
        std::fputs("usage: mainwindowgeometry JSON-FILE SHELL-FILE\n"
                   "       mainwindowgeometry --placement WIDTH HEIGHT [ZOOM]\n",
                   stderr);
        return 2;
    }
    return write(argv[1], json()) && write(argv[2], shell()) ? 0 : 1;
}
