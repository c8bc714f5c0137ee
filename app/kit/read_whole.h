#pragma once

#include <QString>

#include <exception>
#include <functional>
#include <optional>

class QWidget;

// A history reads its records without what only a record's own page needs
// (its analysis, with the analysis' field, owner and outline), so a long
// list loads at once; the record opened is read whole, as stored now.
// `read` answers the record with an id, nothing when it is gone. Answers
// nothing when it is gone (after `gone`: the list is read again) or could not
// be read (after `failed`, which logs and says so). A record never saved is
// answered as it is.
namespace ReadWhole {

// The usual `failed`: logs the error under `logLine` and shows `text` on the
// page's window, if the page is still there.
std::function<void(std::exception_ptr)> reported(QWidget* page, QString logLine, QString text);

template<typename T, typename Read, typename Gone, typename Failed>
std::optional<T> opened(const T& listed, Read read, Gone gone, Failed failed)
{
    if (!listed.id)
        return listed;
    std::optional<T> whole;
    try {
        whole = read(*listed.id);
    } catch (...) {
        failed(std::current_exception());
        return std::nullopt;
    }
    if (!whole)
        gone();
    return whole;
}

} // namespace ReadWhole
