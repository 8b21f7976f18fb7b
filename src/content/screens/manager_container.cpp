#include "framework/manager_container.h"

#include "framework/data/data_asset_manager.h"
#include "framework/save/save_data_manager.h"
#include "framework/ui/menu/selectable_button_manager.h"
#include "framework/update_manager.h"

namespace vandrel {
namespace {

/// The managers that every scene can count on. They wake in this order.
void Managers(Object& container) {
  container.Add<SaveDataManager>();
  container.Add<ManagerContainer>();
  container.Add<UpdateManager>();
  container.Add<DataAssetManager>().ReadTables();
  container.Add<SelectableButtonManager>();
}

const TemplateRecipe kManagers(ManagerContainer::kTemplatePath, Managers);

}  // namespace
}  // namespace vandrel
