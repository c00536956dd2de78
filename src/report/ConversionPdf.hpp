// The PDF of a written report, made by LibreOffice when it is installed (soffice in the PATH):
// the RTF document converted headless into a PDF beside it.
#pragma once

#include <string>

namespace lvx {

// The LibreOffice program found in the PATH ("soffice", then "libreoffice"); empty when none.
std::string programmeLibreOffice();

// Converts `rtf` into the PDF of the same name in the same folder and answers its path. The
// conversion runs with a user profile of its own in `profil` (a folder it may create), so that
// it neither waits for nor disturbs an office suite the user has open. Throws ErreurLvx when
// LibreOffice is not installed, and ErreurFichier naming the document when the conversion fails
// or writes no PDF.
std::string convertitEnPdf(const std::string& rtf, const std::string& profil);

} // namespace lvx
