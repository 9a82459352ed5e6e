#pragma once
// ObeleziPrvoJagZaDopunu, the first-lambing supplement marks of the order form's scope.

namespace ui { class ProcedureRegistry; }

namespace ovce::extracts {

void registerFirstLambings(ui::ProcedureRegistry &registry);

} // namespace ovce::extracts
