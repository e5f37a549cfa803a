/*
 * Finds where a text ends inside a view, without reading past the view's last byte.
 */
#include "qelFramework/io/ByteView.h"

#include <algorithm>

std::string_view ByteView::Text(Offset offset) const {
    const ByteView rest = From(offset);
    const auto length = static_cast<size_t>(std::find(rest.begin(), rest.end(), 0) - rest.begin());
    return {reinterpret_cast<const char*>(rest.data()), length};
}
