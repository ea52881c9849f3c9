#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace Platform {

// The view of one visible cell of a recycling scroll list. Views are reused
// for other cells when they scroll out of sight: whoever fills one must set
// every property a previous cell may have set. The identifier says which
// views may be reused for which template.
class CellView : public Component {
public:
    const std::string& CellIdentifier() const { return cellIdentifier_; }
    void SetCellIdentifier(std::string id) { cellIdentifier_ = std::move(id); }
    // The data index shown (-1 while recycled).
    int DataIndex() const { return dataIndex_; }
    int CellIndex() const { return cellIndex_; }

private:
    friend class RecyclingScroller;
    std::string cellIdentifier_;
    int dataIndex_ = -1;
    int cellIndex_ = -1;
};

} // namespace Platform
