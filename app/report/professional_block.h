#pragma once

#include "report/report_block.h"
#include "report/report_professional.h"

class AppLocalizations;

// The professional block of the customised recommendation reports: the
// heading and the name (when the name is not blank), then one row with the
// degree, a "|" (only when both are given) and the registration, then 10 pt.
// Company name and tax number are not shown. Nothing (an empty pointer) when
// the profile does not customise reports.
namespace ProfessionalBlock {
ReportBlockPtr make(const ReportProfessional& profissional, const AppLocalizations& texts, double size = 12);
}
