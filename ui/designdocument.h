// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The design on screen as a document: the file it was opened from or saved to, whether it has changed
// since, and the dialogs of opening, saving, exporting, printing and copying it.

#include <QFileDialog>
#include <QString>
#include <QStringList>

#include <string>
#include <string_view>

#include "app/startup.h"
#include "designfile/buildsheet.h"
#include "designfile/design.h"

namespace quenlor::ui {

class DesignDocument {
public:
    DesignDocument(Application& calculator, QWidget* window);

    // The design on screen is now the saved one: after the first showing, opening and saving.
    void markSaved();
    bool unsaved() const;

    // Each asks for its file in a dialog; a failure is told in a message box.
    void open();
    bool save(); // true when the design was saved
    bool saveAs();
    void exportSheet(); // the build sheet as PDF or HTML, by the file's extension
    void print();
    // The build sheet as tab-separated text on the clipboard.
    void copyResults() const;

    // Before the design on screen is dropped: asks whether to save unsaved changes (Save, Discard,
    // Cancel). True when it may be dropped: saved, discarded, or nothing unsaved.
    bool maybeSave();

private:
    QString text(std::string_view key) const;
    designfile::BuildSheet sheet() const;
    // The file chosen in a dialog; empty when the person cancelled.
    QString chooseFile(QFileDialog::AcceptMode mode, std::string_view title, const QStringList& filters) const;

    Application& calculator_;
    QWidget* window_;
    QString file_;
    designfile::Design saved_;
};

} // namespace quenlor::ui
