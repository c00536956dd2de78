// The text a reader sees in an RTF document, as the tests read the report: paragraphs on lines,
// tabs kept, table cells separated by " | " and each row on a line; pictures, fonts, colours,
// page header and footer left out. Covers what the project's writer emits (control words,
// \'hh in Windows-1252, \uN with its one-character fallback, escaped \ { }), not all of RTF.
#pragma once

#include <string>
#include <string_view>

namespace lvx::test {

std::string texteDeRtf(std::string_view rtf);

} // namespace lvx::test
