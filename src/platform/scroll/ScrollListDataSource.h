#pragma once

namespace Platform {

class CellView;
class RecyclingScroller;

// What a recycling scroll list asks of the panel that owns its data.
class ScrollListDataSource {
public:
    virtual ~ScrollListDataSource() = default;
    // Number of cells.
    virtual int GetNumberOfCells(RecyclingScroller& scroller) = 0;
    // Height of one cell; asked for every cell at each reload, before any is shown.
    virtual float GetCellViewSize(RecyclingScroller& scroller, int dataIndex) = 0;
    // A filled view for a visible cell (from RecyclingScroller::GetCellView).
    virtual CellView* GetCellView(RecyclingScroller& scroller, int dataIndex, int cellIndex) = 0;
};

} // namespace Platform
