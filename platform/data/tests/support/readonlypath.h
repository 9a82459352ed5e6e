#pragma once
// A database file or its folder made read-only for this process, as a
// user's rights or a read-only share leave it, and writable again. For an
// administrator, whom the permissions do not stop, the path is made
// immutable instead.

#include <QtCore/QString>

namespace datatest {

// Makes `path` (a file or a folder) writable again or read-only; false when
// it is not as asked (this machine cannot make it: the test passes it over).
bool makeWritable(const QString &path, bool writable);

// Read-only while it lives: made at once (`made` says whether it could be),
// writable again however the test goes on.
class ReadOnlyPath
{
public:
    explicit ReadOnlyPath(QString path);
    ~ReadOnlyPath();
    ReadOnlyPath(const ReadOnlyPath &) = delete;
    ReadOnlyPath &operator=(const ReadOnlyPath &) = delete;

    bool made() const { return m_made; }
    // Writable again now; false when it could not be made so.
    bool lift();

private:
    QString m_path;
    bool m_made = false;
    bool m_lifted = false;
};

} // namespace datatest
