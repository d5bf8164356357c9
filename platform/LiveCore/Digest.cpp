/*
 * Hashes the input's bytes with SHA-256 into 64 hexadecimal digits; an unknown mode leaves the
 * output untouched.
 */
#include "Digest.h"

#include <QCryptographicHash>

namespace LiveCore {

int SHAEncrypt(TargeInfo& out, const SourceInfo& in, int mode)
{
    if (mode != kSha256Mode)
        return 0;
    const QByteArray data = QByteArray::fromStdString(in.data);
    out.digest = QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex().toStdString();
    return 1;
}

} // namespace LiveCore
