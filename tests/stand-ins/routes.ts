import type { Request } from "./messages";

/** `:name` matches one segment and `*name` the rest; either may be followed by fixed text (`/:id.json`). */
export function pathPattern(pattern: string): RegExp {
  const source = pattern
    .replace(/[.+?^${}()|[\]\\]/g, "\\$&")
    .replace(/([:*])([A-Za-z]\w*)/g, (_, kind, name) => `(?<${name}>${kind === ":" ? "[^/]+" : ".+"})`);
  return new RegExp(`^${source}$`);
}

/** Finds the handler of a request. An exact path wins over a pattern, and a later route over an earlier one. */
export class Routes<Handler> {
  private readonly exact = new Map<string, Handler>();
  private readonly patterns: { method: string; pattern: RegExp; handler: Handler }[] = [];

  add(method: string, path: string, handler: Handler): void {
    if (/[:*][A-Za-z]/.test(path)) this.patterns.unshift({ method, pattern: pathPattern(path), handler });
    else this.exact.set(`${method} ${path}`, handler);
  }

  /** Also fills in the request's `params`. */
  match(request: Request): Handler | undefined {
    const method = request.method === "HEAD" ? "GET" : request.method;
    const exact = this.exact.get(`${method} ${request.path}`);
    if (exact) return exact;
    for (const route of this.patterns) {
      const match = route.method === method && route.pattern.exec(request.path);
      if (!match) continue;
      request.params = { ...match.groups };
      return route.handler;
    }
    return undefined;
  }
}
