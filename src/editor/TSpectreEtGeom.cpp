// The spectrum-and-geometry record of a source under edit, and its files.
#include "editor/TSpectreEtGeom.hpp"

#include "editor/FichiersEditeur.hpp"

namespace lvx {

// Both the constructor and RAZ start from this record, so an empty record and a reset one share
// the same zero state.
RcDonneeRef donneeRefVide() {
    RcDonneeRef d;
    // Nval is the sample count of the full wavelength grid that RAZ fills, one sample per grid
    // point.
    d.S_Rayonnement.Nval = static_cast<std::int16_t>(kNbLongueursOnde);
    // The shape records default to a positive sign; an empty record holds zeros only.
    for (auto& r : d.S_Forme.TbRectangle)
        r.signe = 0;
    for (auto& c : d.S_Forme.TbCercle)
        c.signe = 0;
    for (auto& t : d.S_Forme.TbTriangle)
        t.signe = 0;
    for (auto& e : d.S_Forme.TbEllipse)
        e.signe = 0;
    return d;
}

TSpectreEtGeom::TSpectreEtGeom() : FDonneeRef(donneeRefVide()) {}

void TSpectreEtGeom::init(const std::string& rep, const std::string& nomFich) {
    // FDonneeRef is assigned only after chargeFichierQZS returns, so a read that raises leaves the
    // previous record in place.
    FDonneeRef = chargeFichierQZS(rep + nomFich);
}

void TSpectreEtGeom::initGeometrie(const RcGeometrie& VGeometrie, const RcObservateur& VObs) {
    FDonneeRef.S_Forme = VGeometrie;
    FDonneeRef.Obs = VObs;
}

void TSpectreEtGeom::RAZ() {
    FDonneeRef = donneeRefVide();
    RcRayonnement& r = FDonneeRef.S_Rayonnement;
    // Worked grid: index 1 is 180 nm, and steps of 1 nm reach 800 nm at index 621. The step then
    // becomes 10 nm, giving 810 nm at index 622 and 3000 nm at index 841. The same wavelengths go
    // into both the illuminance and the luminance distributions.
    std::int16_t lambda = 180;
    for (std::size_t i = 1; i <= kNbLongueursOnde; ++i) {
        r.S_Spect_Ecl.Lambda[i] = lambda;
        r.S_Spect_Lum.Lambda[i] = lambda;
        lambda = static_cast<std::int16_t>(lambda + (lambda < 800 ? 1 : 10));
    }
    // The record is marked as an extended source while its shape tables stay at zero.
    FDonneeRef.S_Forme.S_etendue = true;
}

void TSpectreEtGeom::sauvegarde(const std::string& Rep, const std::string& NomSource) {
    const std::string base = Rep + NomSource;
    sauvegardeFichierQZS(FDonneeRef, base + ".QZS");
    // Reading back before writing the .res file makes the text come from what the binary file
    // actually holds, and it leaves the object equal to that file.
    FDonneeRef = chargeFichierQZS(base + ".QZS");
    sauvegardeFichierRes(FDonneeRef, base + ".res");
}

void TSpectreEtGeom::Supprime(const std::string& rep, const std::string& nomFich) {
    supprimeFichierSiExiste(rep + nomFich + ".QZS");
    supprimeFichierSiExiste(rep + nomFich + ".res");
}

} // namespace lvx
