#pragma once

#include <exception>
#include <optional>

// A history reads its records without what only a record's own page needs
// (its analysis, with the analysis' field, owner and outline), so a long
// list loads at once; the record opened is read whole, as stored now.
// `read` answers the record with an id, nothing when it is gone. Answers
// nothing when it is gone (after `gone`: the list is read again) or could not
// be read (after `failed`, which logs and says so). A record never saved is
// answered as it is.
namespace ReadWhole {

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
