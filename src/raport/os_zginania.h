#pragma once

namespace kolvan {

// The plane a part of the report is about: bending about x (the section as
// drawn: depth h, a positive moment compresses the top, Y > 0) or about y
// (the section turned a quarter: depth its full width w, and its "top" the
// side X > 0, which a positive My compresses). The steps are the same; only
// what names the depth and the sides differs.
enum class TOsZginania { x, y };

}  // namespace kolvan
