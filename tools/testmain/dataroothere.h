#pragma once
// The data root (HERDBOOK_DATA_ROOT) of one test in a folder of its own, and
// the one before it given back when the test ends. A test that merely cleared
// it left every later test of its program writing into the user's real
// folders (~/Tolvenk), where other test programs running beside it write too.

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QtGlobal>

namespace herdbooktest {

class DataRootHere
{
public:
    explicit DataRootHere(const QString &root)
        : m_saved(qgetenv("HERDBOOK_DATA_ROOT")), m_had(qEnvironmentVariableIsSet("HERDBOOK_DATA_ROOT"))
    {
        qputenv("HERDBOOK_DATA_ROOT", root.toUtf8());
    }
    ~DataRootHere()
    {
        if (m_had)
            qputenv("HERDBOOK_DATA_ROOT", m_saved);
        else
            qunsetenv("HERDBOOK_DATA_ROOT");
    }
    DataRootHere(const DataRootHere &) = delete;
    DataRootHere &operator=(const DataRootHere &) = delete;

private:
    QByteArray m_saved;
    bool m_had;
};

} // namespace herdbooktest
