#pragma once

// A pooled thing on a celebration's stage that holds pooled things of its own, and so has to be asked to go back.
class IPooledPiece {
public:
    // Harmless when it has gone back already.
    virtual void ReturnToPool() = 0;

protected:
    ~IPooledPiece() = default;
};
