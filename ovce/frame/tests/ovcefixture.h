#pragma once
// Ovce's shell for each test (common/frame/tests/programfixture.h): its
// profile and its procedures, and the installation's version settings a test
// writes before the start reads them.

#include "ovce/frame/ovceprocedures.h"
#include "ovce/frame/ovceprofile.h"

#include "common/frame/tests/programfixture.h"

#include "platform/core/dataroot.h"
#include "platform/core/inifile.h"

// A text of the program, as written (UTF-8).
inline QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

class OvceFixture : public ProgramFixture
{
protected:
    common::Profile programProfile() const override { return ovce::profile(); }
    void registerProgram(ui::ProcedureRegistry &registry) const override { ovce::registerProcedures(registry); }

    // Writes the installation's version settings (an empty one is left out).
    static void setVersionSettings(const QString &version, const QString &code, const QString &row)
    {
        core::IniFile ini(core::DataRoot::installationSettingsPath(), core::CodePage::Utf8);
        ini.load();
        const QString section = QString::fromLatin1(ovce::installation::kSection);
        const std::pair<const char *, QString> values[] = {{ovce::installation::kVersion, version},
                                                           {ovce::installation::kProgramCode, code},
                                                           {ovce::installation::kCheckRow, row}};
        for (const auto &[key, value] : values) {
            if (!value.isEmpty())
                ini.setValue(section, QString::fromLatin1(key), value);
        }
        ASSERT_TRUE(ini.save());
    }
};
