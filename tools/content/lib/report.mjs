import { ContentError } from './field.mjs';

/** Gathers the faults that need not stop the reading, so that one run shows them all. */
export class Report {
  errors = [];
  warnings = [];

  constructor({ lenient = false } = {}) {
    this.lenient = lenient;
  }

  error(field, complaint) {
    this.errors.push(field.describe(complaint));
  }

  /** Something that may simply not be made yet: only a warning in a lenient build. */
  missing(field, complaint) {
    (this.lenient ? this.warnings : this.errors).push(field.describe(complaint));
  }

  /** Whether the field names one of `known`; it is reported as missing if not. */
  resolves(field, known, kind, name = field.text()) {
    if (!known.has(name)) this.missing(field, `there is no ${kind} "${name}"`);
    return known.has(name);
  }

  throwIfFailed() {
    if (this.errors.length > 0) throw new ContentError([...this.errors].sort().join('\n'));
  }
}
