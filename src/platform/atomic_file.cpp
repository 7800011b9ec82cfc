#include "platform/atomic_file.h"

#include <QFile>
#include <QSaveFile>

namespace reelwit {

bool ReplaceFileAtomically(const std::filesystem::path& path, const std::string& bytes, std::string* why) {
    // Unbuffered, so that a short write (a full disk) is seen here: a buffered
    // flush in commit() would let it pass and put a cut-off file in place of
    // the old one.
    QSaveFile file(QFile::decodeName(path.c_str()));
    bool ok = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    ok = ok && file.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
    ok = ok && file.commit();
    if (!ok) {
        if (why) *why = file.errorString().toStdString();
        file.cancelWriting();
    }
    return ok;
}

}  // namespace reelwit
