#pragma once
// The small window a fill of ancestors from the registry shows while it
// works: its caption and the position in work ("M", "MM", "OOO"), no button
// and no input; it closes by itself when the fill ends. runRegistryFill() is
// what a program's procedure does with it.

#include "common/registry/registrywalk.h"

#include <QtWidgets/QDialog>

#include <memory>

namespace flock {

class RegistryWalkWindow : public QDialog
{
public:
    // `procedure` names the window to the error manager and keeps its place
    // in the program's INI file.
    RegistryWalkWindow(const QString &procedure, const QString &title, QWidget *parent = nullptr);
    ~RegistryWalkWindow() override;

    // Names the window, puts it in its place and shows it at once.
    void begin();
    // Shows the position in work and redraws.
    void showPosition(const QString &position);
    QString position() const;
    // Keeps the window's place and closes it.
    void finish();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// Fills the ancestors of the animal in the session's buffer from the registry
// (common::RegistryWalk::fill) with the window on screen, captioned `title`; a table
// that did not open is told, what became of the fill in Serbian and then the
// engine's words, and what could be taken without it is taken.
void runRegistryFill(data::Session &session, const common::RegistryAncestry &ancestry, common::RegistryStart start,
                     const QString &procedure, const QString &title, QWidget *parent = nullptr);

} // namespace flock
