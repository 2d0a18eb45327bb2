#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::Apply() {
    auto* rt = GetComponent<RectTransform>();
    auto* group = GetComponent<LayoutGroup>();
    if (!rt || !group || !group->isActiveAndEnabled())
        return;
    Vector2 want = group->PreferredSize();
    // The stretch of the anchors counts in the size, so only the part beyond it goes into sizeDelta.
    Vector2 stretch = rt->size() - rt->sizeDelta;
    if (fitWidth)
        rt->sizeDelta.x = want.x - stretch.x;
    if (fitHeight)
        rt->sizeDelta.y = want.y - stretch.y;
}

} // namespace engine
