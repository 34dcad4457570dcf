#include "services/ServiceProvider.h"

#include "base/Log.h"
#include "engine/content/Content.h"

namespace Zorva::Services {

ServiceProvider* ServiceProvider::Instance()
{
    if (instance)
        return instance.Get();

    const Kelvo::Template tree = Kelvo::Content::FindResource("ServiceProvider");
    if (!tree)
    {
        Log::Error("Please create a service provider prefab under Resources folder Resources/ServiceProvider.prefab");
        return nullptr;
    }

    // Asked of the template, so that a wrong one does not start another set of back ends at every call.
    tree.Root().Require<ServiceProvider>();

    Kelvo::Object& root = Kelvo::Instantiate(tree);
    instance = root.Get<ServiceProvider>();
    root.KeepAcrossScenes();
    return instance.Get();
}

} // namespace Zorva::Services
