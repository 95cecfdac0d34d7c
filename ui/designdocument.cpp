// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/designdocument.h"

#include <QAction>
#include <QClipboard>
#include <QDate>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QShortcut>
#include <QStandardPaths>

#include <chrono>
#include <filesystem>

#include "designfile/buildsheet.h"
#include "designfile/openandsave.h"
#include "ui/sheetpaper.h"
#include "ui/useraction.h"

namespace quenlor::ui {
namespace {

std::filesystem::path pathOf(const QString& file) { return QFile::encodeName(file).toStdString(); }

// The extension a file chosen under a dialog's name filter gets when it has none: "*.pdf" in
// "PDF documents (*.pdf)".
QString suffixOf(const QString& filter)
{
    const qsizetype star = filter.lastIndexOf("*.");
    return star < 0 ? QString() : filter.mid(star + 2).chopped(filter.endsWith(')') ? 1 : 0);
}

} // namespace

DesignDocument::DesignDocument(Application& calculator, QWidget* window) : calculator_(calculator), window_(window) {}

QString DesignDocument::text(std::string_view key) const
{
    return QString::fromStdString(calculator_.texts().current(key));
}

void DesignDocument::markSaved()
{
    saved_ = designfile::currentDesign(calculator_.form());
    if (onFileChange)
        onFileChange();
}

QString DesignDocument::name() const { return file_.isEmpty() ? text(texts::kUntitled) : QFileInfo(file_).fileName(); }

QString DesignDocument::baseName() const
{
    return file_.isEmpty() ? text(texts::kUntitled) : QFileInfo(file_).completeBaseName();
}

void DesignDocument::fileChanged(const QString& file)
{
    file_ = file;
    if (!file.isEmpty())
        recent_.add(file);
    markSaved();
}

void DesignDocument::asStep(std::string_view name, const std::function<void()>& action)
{
    // Entering a design may end in a report of uncaught errors, whose Cancel ends the program.
    userAction([&] {
        if (UndoStack* history = calculator_.history())
            history->step(calculator_.texts().current(name), action);
        else
            action();
    });
}

bool DesignDocument::unsaved() const { return designfile::currentDesign(calculator_.form()) != saved_; }

QString DesignDocument::chooseFile(QFileDialog::AcceptMode mode, std::string_view title, const QStringList& filters,
                                   const QString& suggested)
{
    QFileDialog dialog(window_, text(title));
    dialog.setObjectName("fileDialog");
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(suffixOf(filters.front()));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& filter) { dialog.setDefaultSuffix(suffixOf(filter)); });
    if (!file_.isEmpty())
        dialog.setDirectory(QFileInfo(file_).absolutePath());
    else if (!lastFolder_.isEmpty() && QFileInfo(lastFolder_).isDir())
        dialog.setDirectory(lastFolder_);
    else
        dialog.setDirectory(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    if (!suggested.isEmpty())
        dialog.selectFile(suggested + '.' + dialog.defaultSuffix());
    // Qt's own dialog deletes the file or the whole folder tree selected in it on Delete and a Yes, and
    // the window waits until it is done: this one chooses a file and may make a folder, no more. Its
    // views' Delete keys and its menu's Delete go; a platform's own dialog has neither.
    for (QShortcut* shortcut : dialog.findChildren<QShortcut*>()) {
        if (shortcut->key() == QKeySequence(QKeySequence::Delete))
            shortcut->setEnabled(false);
    }
    if (auto* remove = dialog.findChild<QAction*>(QStringLiteral("qt_delete_action")))
        remove->setVisible(false);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString chosen = dialog.selectedFiles().front();
    lastFolder_ = QFileInfo(chosen).absolutePath();
    return chosen;
}

void DesignDocument::newDesign()
{
    if (!maybeSave())
        return;
    asStep(texts::kStepNew, [this] { calculator_.form().guard([this] { calculator_.restoreFirstRun(); }); });
    fileChanged({});
}

void DesignDocument::openFile(const QString& file)
{
    if (maybeSave())
        enter(file);
}

void DesignDocument::enter(const QString& file)
{
    bool opened = false;
    asStep(texts::kStepOpen, [&] {
        opened = designfile::openDesignFile(calculator_.form(), calculator_.texts(), pathOf(file),
                                            [this] { calculator_.restoreFirstRun(); });
    });
    if (opened) {
        fileChanged(file);
        return;
    }
    recent_.remove(file);
    if (onFileChange)
        onFileChange();
}

void DesignDocument::open()
{
    if (!maybeSave())
        return;
    const QString chosen = chooseFile(QFileDialog::AcceptOpen, texts::kDialogOpen, {text(texts::kFilterDesigns)});
    if (!chosen.isEmpty())
        enter(chosen);
}

bool DesignDocument::save()
{
    if (file_.isEmpty())
        return saveAs();
    if (!designfile::saveDesignFile(calculator_.form(), calculator_.texts(), pathOf(file_)))
        return false;
    fileChanged(file_);
    return true;
}

bool DesignDocument::saveAs()
{
    const QString chosen =
        chooseFile(QFileDialog::AcceptSave, texts::kDialogSave, {text(texts::kFilterDesigns)}, baseName());
    if (chosen.isEmpty() || !designfile::saveDesignFile(calculator_.form(), calculator_.texts(), pathOf(chosen)))
        return false;
    fileChanged(chosen);
    return true;
}

designfile::BuildSheet DesignDocument::sheet() const
{
    // The design is named by its file; the date is the person's own day.
    const QDate date = QDate::currentDate();
    const designfile::SheetOrigin origin{
        file_.isEmpty() ? std::string() : QFileInfo(file_).fileName().toStdString(),
        std::chrono::year_month_day(std::chrono::year(date.year()),
                                    std::chrono::month(static_cast<unsigned>(date.month())),
                                    std::chrono::day(static_cast<unsigned>(date.day())))};
    return designfile::buildSheet(calculator_.form(), calculator_.texts(), origin);
}

void DesignDocument::exportSheet()
{
    const QString chosen = chooseFile(QFileDialog::AcceptSave, texts::kDialogExport,
                                      {text(texts::kFilterPdf), text(texts::kFilterHtml)}, baseName());
    if (chosen.isEmpty())
        return;
    const designfile::BuildSheet sheet = this->sheet();
    std::string content = designfile::sheetHtml(sheet);
    if (!chosen.endsWith(".html", Qt::CaseInsensitive) && !chosen.endsWith(".htm", Qt::CaseInsensitive))
        content = sheetPdf(sheet).toStdString(); // any other name is a PDF, written whole or not at all
    designfile::exportFile(calculator_.form(), calculator_.texts(), pathOf(chosen), content);
}

void DesignDocument::print()
{
    QPrinter printer;
    QPrintDialog dialog(&printer, window_);
    dialog.setObjectName("printDialog");
    if (dialog.exec() != QDialog::Accepted)
        return;
    printSheet(sheet(), printer);
}

void DesignDocument::copyResults() const
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(designfile::sheetText(sheet())));
}

bool DesignDocument::maybeSave()
{
    if (!unsaved())
        return true;
    // A design with a file is named; a new one is "the design".
    const QString question =
        file_.isEmpty() ? text(texts::kUnsavedChanges)
                        : QString::fromStdString(texts::fillIn(calculator_.texts().current(texts::kUnsavedChangesIn),
                                                               {name().toStdString()}));
    QMessageBox box(QMessageBox::Warning, window_->windowTitle(), question, QMessageBox::NoButton, window_);
    box.setObjectName("unsavedChanges");
    QPushButton* save = box.addButton(text(texts::kSaveButton), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(text(texts::kDiscardButton), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(text(texts::kCancelButton), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save)
        return this->save();
    return box.clickedButton() == discard;
}

} // namespace quenlor::ui
