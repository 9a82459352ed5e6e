#pragma once
// Main: a program's frame and the start-up that leads to it, as its profile
// sets them. start() names the program's version and period, creates the working folders, checks the
// version, connects to the organisation's database, reads the settings and
// lock dates, logs the user in and opens the frame with its menus set for
// him. The program ends when start() answers other than Opened.

#include "platform/data/schemaupgrade.h"

#include <QtCore/QObject>
#include <QtCore/QString>

#include <functional>
#include <memory>

namespace core {
class InstallationSettings;
} // namespace core

namespace ui {
class Frame;
class ProcedureRegistry;
} // namespace ui

namespace common {

struct FrameRights;
struct Profile;

class Main : public QObject
{
    Q_OBJECT
public:
    enum class Outcome {
        Opened,     // the frame is open; the program runs until it closes
        Cancelled,  // the connection window was cancelled: end without a word
        Halted      // a start-up check ended the program (updater started, no database)
    };

    // Makes `profile` the running program's profile.
    Main(const Profile &profile, ui::ProcedureRegistry &registry, QObject *parent = nullptr);
    ~Main() override;

    // The splash window over the opened frame (as the profile says; tests switch it off).
    void setShowSplash(bool show);

    // What brings an older organisation database up to this program's schema,
    // run as soon as the database is open (the profile's, unless set here).
    // A failure is shown and ends the start.
    void setSchemaUpgrade(std::function<data::SchemaUpgrade::Outcome(data::Session &)> upgrade);

    Outcome start();
    ui::Frame *frame() const;

    // The profile's title: "KRAVE-007 3.1.29 - name" for Krave, with its mark
    // (" ***") when the organisation lets the regional and main organisation
    // view its herd-book sheets.
    static QString frameTitle(int organisation, const QString &version, const QString &name,
                              bool viewAllowed);

private:
    void openFrame(const FrameRights &rights, const core::InstallationSettings &installation);

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace common
