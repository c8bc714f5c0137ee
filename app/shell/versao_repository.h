#pragma once

#include <QString>
#include <qcoro/qcorotask.h>

#include <optional>

// What the maker's service said about the current version.
struct VersaoOnline {
    // False when there is no usable answer: the request failed (no
    // connection, time-out, an error status) or the reply is not an object
    // whose "versao" is a text. `error` then says why, for the log.
    bool answered = false;
    // The "versao" field ("1.0.2+2"); absent when the reply has no such field
    // or it is null.
    std::optional<QString> versao;
    QString error;
};

// The current version of the application, as the maker's service publishes it.
class VersaoRepository {
public:
    QCoro::Task<VersaoOnline> getVersaoOnline();
};
