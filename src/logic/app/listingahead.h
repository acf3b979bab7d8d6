#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <future>
#include <optional>

namespace app
{

// A folder's listing read on a thread of its own while the program starts, for the first
// screen that lists that folder. Qt sets itself up in a dozen milliseconds or so before the
// first screen is built, which is as long as a folder of ten thousand sets takes to read; the
// two then take place side by side instead of one after the other.
class ListingAhead
{
public:
    using Reader = std::function<QStringList(const QString& folder)>;

    ListingAhead() = default;
    ListingAhead(const ListingAhead&) = delete;
    ListingAhead& operator=(const ListingAhead&) = delete;
    // Waits for a listing still being read.
    ~ListingAhead() = default;

    // Starts `read(folder)` on a thread of its own, unless a listing was started before.
    void start(const QString& folder, Reader read);

    // The listing read ahead, once, when it was read for `folder`; it waits for the listing if
    // it is still being read. Nothing after the first call, and nothing for any other folder
    // (the listing read ahead is then dropped): that folder is to be read as always.
    std::optional<QStringList> take(const QString& folder);

private:
    QString folder_;
    std::future<QStringList> listing_;
    bool started_ = false;
    bool taken_ = false;
};

} // namespace app
