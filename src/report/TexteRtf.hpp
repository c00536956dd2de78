// Text of an RTF document: user texts turned into RTF that shows them as typed, and the brace
// check that tells a complete document from one cut short.
#pragma once

#include <string>
#include <string_view>

namespace lvx {

// Turns a UTF-8 text into the 7-bit RTF that displays it unchanged under \ansi (Windows-1252):
// "\", "{" and "}" are escaped with a backslash; a tab becomes \tab and a line end (CR LF, LF
// or CR) becomes \line; characters of Windows-1252 above 127 and other control characters are
// written as \'hh; characters outside Windows-1252 as \uN? (N the signed 16-bit UTF-16 unit,
// a pair of them for characters beyond the Basic Multilingual Plane, "?" for readers that do
// not know \u). The result holds no byte above 127, so the file is the same in any 8-bit
// code page.
std::string echapperTexteRtf(std::string_view utf8);

// Depth of the unescaped braces at the end of an RTF text: 0 for a complete document, more
// when groups are left open, -1 as soon as a "}" closes a group that was never opened.
int profondeurAccoladesRtf(std::string_view rtf);

} // namespace lvx
