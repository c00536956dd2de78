// The two ratios that carry a source type's reference irradiance and radiance to any observer:
// the configuration factor within each irradiance domain's acceptance cone over that of the
// reference observer, and, for the radiance domains, the weighted share of rays cast inside the
// acceptance cone that hit the source times the luminance factor toward the observer over the
// one toward the reference observer.
#pragma once

#include "common/DEFTYPE.hpp"
#include "sources/DomainesSource.hpp"
#include "sources/TSurfBase.hpp"

namespace lvx {

class TAngleAdmission;
class TPoint3DLvx;

class TFacteurConfig {
public:
    TFacteurConfig() = default; // all zero

    // Sum over the surfaces of their factors with every cone opened to the hemisphere, for the
    // reference observer (seven irradiance domains).
    void calculeFacteurConfigReference(ListeSurfaces& surfaces_de_base,
                                       const RcObservateur& repere_observateur);
    // The centre surface's luminance factor toward the reference observer.
    void calculeFacteurLumReference(TSurfBase& surface_centre_source,
                                    const RcObservateur& repere_observateur);
    // The same sum as the reference one, within the cones of the acceptance object.
    void calculeFacteurConfigDansAngleAdmissParDomaine(
        ListeSurfaces& surfaces_de_base, const RcObservateur& repere_observateur_dans_repere_source,
        const TAngleAdmission& angle_admission_par_domaine);

    // The radiance ray test. Rays are cast from the observer (0, 0, h) within the widest of
    // the Vis_L, VisIra and Ira cones around the viewing direction: the first toward the source
    // centre and the second along the axis (each a hundredth of a drawn ray), the others drawn
    // in jittered strata uniformly over the cone's solid angle. A ray hits when it crosses the
    // source plane inside any surface. Per domain, the hit weight over the weight of the rays in
    // the domain's cone is the share of the cone the source fills; the shares times the
    // luminance factor toward centre_source_dans_son_plan are kept here. The acceptance object
    // counts the Vis_L cone once for the receiving point, and adds the thermal shares (their
    // radiance is averaged over the part of the cone the sources fill).
    //
    // The draws come from a generator seeded from the inputs (observer, centres, duration and
    // the cache's base seed), so the same inputs give the same result on every run; the cone
    // data come from the acceptance object's own cache. Raises ErreurLvx "Angle d ouverture
    // impossible car cos = <c>" when the widest cone reaches the hemisphere, and "cas non géré"
    // for an empty surface list.
    void calculeSurfaceDansAngleAdmissParDomaine(const ListeSurfaces& surfaces_de_base,
                                                 const RcObservateur& repere_observateur,
                                                 TAngleAdmission& angle_admission_par_domaine,
                                                 const TPoint3DLvx& centre_source_dans_son_plan);

    // Factor within the cones over the reference factor, for the seven irradiance domains;
    // 0 for the others.
    DomainesSource facteurConfigSurConfigRef() const;
    // Share of the cone times luminance factor over the reference luminance factor, for Vis_L,
    // VisIra, Ira and Lumineux_L (the last always 0); 0 for the others.
    DomainesSource surfDansAngleAdmissionSurFacteurLumReference() const;
    static DomainesSource facteurConfigNul() { return {}; }
    static DomainesSource surfDansAngleAdmissionNul() { return {}; }

    const DomainesSource& surfSourceCompriseDansAngleAdmissionParDomaine() const {
        return FSurfSourceCompriseDansAngleAdmissionParDomaine;
    }
    const DomainesSource& getFacteurConfigParDomaine() const { return FFacteurConfigParDomaine; }
    const DomainesSource& getFacteurConfigReference() const { return FFacteurConfigReference; }
    double getFacteurLumReference() const { return FFacteurLumReference; }

private:
    static void sommeSurfaces(ListeSurfaces& surfaces, const RcObservateur& observateur,
                              const DomainesSource& cosinus, DomainesSource& somme);

    DomainesSource FFacteurConfigParDomaine;
    DomainesSource FSurfSourceCompriseDansAngleAdmissionParDomaine;
    DomainesSource FFacteurConfigReference;
    double FFacteurLumReference = 0;
};

} // namespace lvx
