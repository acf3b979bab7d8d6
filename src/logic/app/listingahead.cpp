#include "logic/app/listingahead.h"

#include <utility>

namespace app
{

void ListingAhead::start(const QString& folder, Reader read)
{
    if (started_ || !read)
        return;
    started_ = true;
    folder_ = folder;
    listing_ = std::async(std::launch::async, std::move(read), folder);
}

std::optional<QStringList> ListingAhead::take(const QString& folder)
{
    // Taken or dropped: from here on the folder is read when it is listed. A listing dropped
    // is left to end on its thread; only the end of the program waits for it.
    if (taken_ || !listing_.valid())
        return std::nullopt;
    taken_ = true;
    if (folder != folder_)
        return std::nullopt;
    return listing_.get();
}

} // namespace app
